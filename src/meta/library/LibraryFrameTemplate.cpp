// The look of the library: the detail panel of the selected piece on top (its picture, name
// and description), and under it the list of pieces in rows of three, each cell the piece's
// icon in a box, covered by a lock while the piece is locked.

#include "level_screens/ResultPanelLook.h"
#include "meta/library/LibraryFloor.h"
#include "meta/library/LibraryFrame.h"
#include "meta/library/LibraryView.h"
#include "meta/skins/MenuScreenLook.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;
using ResultPanelLook::Element;
using ResultPanelLook::Picture;

namespace {

// A cell's 300 plus the 30 by which the gold edge exceeds it, so the edge of a selected cell just
// fits its row.
constexpr float ROW_HEIGHT = 330;
constexpr Vector2 CELL_SIZE{300, 300};

// Builds one cell of the row template. The child names are the paths LibraryView looks its parts
// up by ("Selected", "Select", "Select/Icon", "Lock"), so a name changed here must change there
// too.
void AddCell(Object* row, const char* name, float anchorX) {
    RectTransform* rt = RectTransform::Of(row->CreateChild(name));
    rt->SetSizeDelta(CELL_SIZE);
    ScreenKit::Place(rt->gameObject(), {anchorX, 0.5f}, {0, 0});
    Object* cell = rt->gameObject();
    cell->AddComponent<LibraryView>();

    // The gold edge of the selected cell, behind its box.
    Image* selected = Picture(cell, "Selected", MenuScreenLook::Box(), CELL_SIZE + Vector2{30, 30});
    selected->color = Color::FromHex(Palette::GOLD);
    // Hidden until LibraryView::SetSelected shows it; being 30 larger than the box, it stands out
    // 15 on each side.
    selected->gameObject()->SetActive(false);

    Image* box = Picture(cell, "Select", MenuScreenLook::Box(), CELL_SIZE);
    box->raycastTarget = true;
    box->gameObject()->AddComponent<Button>()->transition = ButtonTransition::Scale;
    // No sprite yet: LibraryView::Show sets the piece's own icon, or a placeholder, when the row
    // is filled.
    Picture(box->gameObject(), "Icon", Sprite{}, {220, 220});

    // The lock covers the whole cell, so a locked piece's press reaches the lock's button.
    Image* lock = Picture(cell, "Lock", MenuScreenLook::Box(), CELL_SIZE);
    lock->color = Color::FromHex(Palette::INK, 0.7f);
    lock->raycastTarget = true;
    // The image and the button share one object, so when Show hides the lock of an unlocked piece
    // its button goes too, and presses reach "Select" beneath.
    lock->gameObject()->AddComponent<Button>()->transition = ButtonTransition::Scale;
    Picture(lock->gameObject(), "Symbol", Sprites::Load("sprites/ui/icon_lock"), {140, 140});
}

// Builds the panel that ShowDetail fills and ShowNoDetail empties; LibraryFrame finds the icon and
// both texts by the names given here. Taken about their centres, the icon spans -470 to -110 and
// the texts -80 to 480, which leaves 30 between them inside the 1000-wide frame.
void AddDetail(Object* panel) {
    Object* detail = Element(panel, "Detail", {1000, 470}, {0, 375})->gameObject();
    Picture(detail, "Frame", MenuScreenLook::Box(), {1000, 470});
    Picture(detail, "Icon", Sprite{}, {360, 360}, {-290, 0});
    Text* name = ScreenKit::AddLabel(detail, "Name", "", Palette::LINE_FONT, 150);
    name->rectTransform()->SetSizeDelta({560, Palette::LINE_FONT * Palette::LINE_HEIGHT});
    name->rectTransform()->SetAnchoredPosition({200, 140});
    Text* text = ScreenKit::AddLabel(detail, "Description", "", Palette::BODY_FONT, 0,
                                     Color::FromHex(Palette::INK));
    text->outlineWidth = 0;
    // Descriptions vary in length: they wrap within the 560 width and start at the upper left, so
    // a short one begins at the same place as a long one.
    text->wrap = true;
    text->fontStyle = FontStyle::Regular;
    text->alignment = TextAlign::UpperLeft;
    text->rectTransform()->SetSizeDelta({560, 300});
    text->rectTransform()->SetAnchoredPosition({200, -50});
}

}  // namespace

void LibraryFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // A repeated call finds the name taken and registers nothing.
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* LibraryFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<LibraryFrame>();
    // GetCellSize reports this value to the list, so it must equal the height given to the row
    // template below, or rows would overlap or drift apart.
    frame->hightCell = ROW_HEIGHT;
    Object* panel = MenuScreenLook::AddScreen(root, "LIBRARY");
    AddDetail(panel);

    // With the same centring, the list reaches from -930 up to 130 and the detail panel starts at
    // 140, so the two do not overlap.
    RectTransform* list = Element(panel, "List", {1060, 1060}, {0, -400});
    auto* viewport = list->gameObject()->AddComponent<Image>();
    // Zero alpha, and the mask is told not to draw its graphic: the image marks out the list's
    // area without being seen.
    viewport->color = Color::FromHex(Palette::CREAM, 0);
    list->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* scroller = list->gameObject()->AddComponent<RecyclingScrollList>();
    scroller->paddingStart = 15;
    scroller->paddingEnd = 30;

    RectTransform* row = RectTransform::Of(panel->CreateChild("RowTemplate"));
    row->SetSizeDelta({0, ROW_HEIGHT});
    row->gameObject()->AddComponent<LibraryFloor>();
    // The anchors are the centres of three equal columns. Across the list's 1060 they fall near
    // 177, 530 and 883, about 353 apart, which leaves some 53 between cells 300 wide.
    AddCell(row->gameObject(), "Cell1", 1.0f / 6);
    AddCell(row->gameObject(), "Cell2", 3.0f / 6);
    AddCell(row->gameObject(), "Cell3", 5.0f / 6);
    // The template itself must not appear on the panel; OnShow hands it to the list as the cell
    // template.
    row->gameObject()->SetActive(false);

    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
