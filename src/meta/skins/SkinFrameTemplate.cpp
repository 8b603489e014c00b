// The look of the skin screen: the large hero on his stage, the two tab buttons, and under
// them the two lists, each a scroll list with its row template of three cells (a skin cell is
// a small hero in the skin's colour, an armor cell the armor's icon; under each its name and
// its buy or use button, or the worn mark).

#include <tuple>

#include "level_screens/ResultPanelLook.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "meta/skins/MenuScreenLook.h"
#include "meta/skins/SkinFloorShow.h"
#include "meta/skins/SkinFrame.h"
#include "meta/skins/SkinScrollManager.h"
#include "meta/skins/SkinViewArmor.h"
#include "meta/skins/SkinViewSkin.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabController.h"

using namespace platform;
using ResultPanelLook::Element;
using ResultPanelLook::Picture;

namespace {

// Leaves 10 units above and below a 420 high cell. The 960 high list area shows a little over two
// rows at once.
constexpr float ROW_HEIGHT = 440;
constexpr Vector2 CELL_SIZE{330, 420};
constexpr Vector2 ACTION_SIZE{290, 100};

// A hero figure fitted into its box, playing his idle loop.
void AddFigure(Object* parent, const char* name, Vector2 size, Vector2 position) {
    Object* o = Element(parent, name, size, position)->gameObject();
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "hero";
    figure->initialAnimation = "idle";
    figure->initialLoop = true;
    auto* graphic = o->AddComponent<SkeletonGraphic>();
    graphic->sizing = SkeletonGraphic::Sizing::Fit;
    // Lets presses through to what lies under the figure, which in a cell is the "Select" box with
    // its button.
    graphic->raycastTarget = false;
    o->AddComponent<SpineUIBase>();
}

// The buy button with its price (coin icon and amount), the use button, and the worn mark.
void AddActions(Object* cell) {
    Object* actions = Element(cell, "Actions", ACTION_SIZE, {0, -150})->gameObject();
    auto* display = actions->AddComponent<DisplayObjects>();
    // Refers by name to the two buttons created below. The order counts: Buy is entry 0 and Use
    // entry 1.
    display->lstObj = {ChildRef<Object>{"Buy"}, ChildRef<Object>{"Use"}};

    // No caption, because the price with its coin fills the button's face.
    Button* buy = ScreenKit::AddButton(actions, "Buy", "", ACTION_SIZE, 0,
                                       Color::FromHex(Palette::GREEN), nullptr);
    Object* price = Element(buy->gameObject(), "Price", ACTION_SIZE)->gameObject();
    price->AddComponent<ItemStackView>();
    // Measured from the middle of the 290 wide button, the icon covers -127 to -63 and the amount
    // -60 to 130, so both fit inside -145 to 145 without touching.
    Picture(price, "Icon", Sprites::Load("sprites/icons/items/COIN"), {64, 64}, {-95, 0});
    Text* amount = ScreenKit::AddLabel(price, "Amount", "0", Palette::BODY_FONT, 0);
    amount->rectTransform()->SetSizeDelta({190, 80});
    amount->rectTransform()->SetAnchoredPosition({35, 0});
    ScreenKit::AddButton(actions, "Use", "Use", ACTION_SIZE, 0, Color::FromHex(Palette::BLUE),
                         nullptr);

    // Has the same size and place as "Actions", so the mark stands where the buttons would. It
    // starts hidden.
    Object* worn = Element(cell, "Worn", ACTION_SIZE, {0, -150})->gameObject();
    Picture(worn, "Check", Sprites::Load("sprites/ui/icon_check"), {80, 80}, {-90, 0});
    ScreenKit::AddLabel(worn, "Label", "Worn", Palette::BODY_FONT, 0,
                        Color::FromHex(Palette::GREEN))
        ->rectTransform()
        ->SetAnchoredPosition({40, 0});
    worn->SetActive(false);
}

// One cell: the press area with the item's look and name, then its actions.
template <class View>
void AddCell(Object* row, const char* name, float anchorX, bool skin) {
    RectTransform* rt = RectTransform::Of(row->CreateChild(name));
    rt->SetSizeDelta(CELL_SIZE);
    // `anchorX` is a fraction of the row's width, so the cells spread with the row and keep their
    // own size.
    ScreenKit::Place(rt->gameObject(), {anchorX, 0.5f}, {0, 0});
    Object* cell = rt->gameObject();
    cell->AddComponent<View>();

    Image* box = Picture(cell, "Select", MenuScreenLook::Box(), CELL_SIZE);
    // The box has to receive presses itself, as it carries the button that selects the cell.
    box->raycastTarget = true;
    auto* select = box->gameObject()->AddComponent<Button>();
    select->transition = ButtonTransition::Scale;
    // Only the look differs between the two kinds of cell. The armor icon starts with an empty
    // sprite, as the template belongs to no item yet.
    if (skin)
        AddFigure(box->gameObject(), "Figure", {240, 240}, {0, 60});
    else
        Picture(box->gameObject(), "Icon", Sprite{}, {200, 200}, {0, 60});
    // A long name shrinks to the cell's width.
    Text* label = ScreenKit::AddLabel(box->gameObject(), "Name", "", Palette::BODY_FONT, -75,
                                      Color::FromHex(Palette::INK));
    label->outlineWidth = 0;
    // The font may shrink from BODY_FONT to half of it to fit a width of 300, the cell's 330 less
    // 15 on each side. The height of 1.3 font sizes leaves room for one line.
    label->bestFit = true;
    label->maxSize = Palette::BODY_FONT;
    label->minSize = Palette::BODY_FONT / 2;
    label->rectTransform()->SetSizeDelta({CELL_SIZE.x - 30, Palette::BODY_FONT * 1.3f});
    // Added to the cell after the box and not inside it, so Buy and Use lie over the box's lower
    // part and stay separate from its press.
    AddActions(cell);
}

// A tab: its scroll list and the inactive row template the list copies.
template <class View>
void AddList(Object* tabs, const char* name, bool skin) {
    RectTransform* rt = RectTransform::Of(tabs->CreateChild(name));
    rt->Stretch();
    Object* tab = rt->gameObject();
    tab->AddComponent<Vesko::Engine::UI::Tab>();
    auto* manager = tab->AddComponent<SkinScrollManager>();
    // The manager's row height and the template's height below come from the same constant; if
    // they differed, rows would overlap or leave gaps.
    manager->hightFloor = ROW_HEIGHT;

    RectTransform* scroll = RectTransform::Of(tab->CreateChild("Scroll"));
    scroll->Stretch();
    // The mask takes its shape from this image, so it has to exist although it is fully
    // transparent. It cuts off the rows that run past the list area.
    auto* viewport = scroll->gameObject()->AddComponent<Image>();
    viewport->color = Color::FromHex(Palette::CREAM, 0);
    scroll->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* list = scroll->gameObject()->AddComponent<RecyclingScrollList>();
    list->paddingStart = 10;
    list->paddingEnd = 30;

    // Placed beside "Scroll" and not inside it, so the template is not one of the list's own rows.
    RectTransform* row = RectTransform::Of(tab->CreateChild("RowTemplate"));
    row->SetSizeDelta({0, ROW_HEIGHT});
    row->gameObject()->AddComponent<SkinFloorShow>();
    // The anchors are the middles of three equal thirds. In a row 1060 wide they fall at about
    // 177, 530 and 883, which leaves gaps of about 23 between cells 330 wide. The names must match
    // the paths in SkinFloorShow.
    AddCell<View>(row->gameObject(), "Cell1", 1.0f / 6, skin);
    AddCell<View>(row->gameObject(), "Cell2", 3.0f / 6, skin);
    AddCell<View>(row->gameObject(), "Cell3", 5.0f / 6, skin);
    row->gameObject()->SetActive(false);
}

}  // namespace

void SkinFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // Keeps the first builder when Register is called again.
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* SkinFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<SkinFrame>();
    // Also creates "Band/Close" on the root, which is why the close button's path does not start
    // with "Panel".
    Object* panel = MenuScreenLook::AddScreen(root, "SKINS");

    // The three blocks stack down the panel, measured from its middle: the preview covers 630 to
    // 160, the tab bar 160 to 20 and the lists 10 to -950. In a window 1920 high the title band
    // ends at 630, just where the preview begins, so a change to one height moves the others.
    Object* preview = Element(panel, "Preview", {1000, 470}, {0, 395})->gameObject();
    // A circle squashed to 440 x 70 makes the flat shadow at the hero's feet. It is created before
    // the hero, so it is drawn behind him.
    Picture(preview, "Stage", Sprites::Circle(), {440, 70}, {0, -200})->color =
        Color::FromHex(Palette::INK, 0.25f);
    AddFigure(preview, "Hero", {440, 440}, {0, 0});
    // AddFigure returns nothing, so the figure is found by its name. Only this one gets the
    // component that SkinFrame dresses in a skin and an armor together.
    preview->transform().Find("Hero")->gameObject()->AddComponent<HeroSpineUIBase>();

    Object* bar = Element(panel, "TabBar", {1000, 140}, {0, 90})->gameObject();
    // The first string is the object name used in the ChildRef paths, the second the caption
    // shown, so "Armors" reads "Armor" on screen. At -240 and 240 the 440 wide buttons leave 40
    // between them.
    for (const auto& [name, caption, x] :
         {std::tuple{"Skins", "Skins", -240.0f}, std::tuple{"Armors", "Armor", 240.0f}}) {
        // Both tabs start in the unselected colour; SkinFrame's ShowTabLook paints the open one
        // when the first tab is chosen.
        Button* tab = ScreenKit::AddButton(bar, name, caption, {440, 130}, 0,
                                           Color::FromHex(Palette::STONE_DARK), nullptr);
        RectTransform::Of(tab->gameObject())->SetAnchoredPosition({x, 0});
    }

    Object* tabs = Element(panel, "Tabs", {1060, 960}, {0, -470})->gameObject();
    tabs->AddComponent<Vesko::Engine::UI::TabController>();
    // The lists are added in the order of TAB_SKIN (0) and TAB_ARMOR (1). The flag must suit the
    // view type: true builds the "Figure" child, false the "Icon" child.
    AddList<SkinViewSkin>(tabs, "Skins", true);
    AddList<SkinViewArmor>(tabs, "Armors", false);

    ResultPanelLook::AddPopIn(frame, root);
    // Switched off only after the whole tree is built, so the screen does not show until it is
    // activated.
    root->SetActive(false);
    return root;
}
