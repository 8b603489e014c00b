// The look of the quest screen and of its rows: two tabs over a scrolling list of rows (icon,
// text, progress bar, reward and claim button) and, under the daily tab, the time left until
// tomorrow's quests.

#include "level_screens/ResultPanelLook.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/quests/QuestFrame.h"
#include "meta/quests/QuestView.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

using ResultPanelLook::Element;
using ResultPanelLook::Picture;

// Rows are 880 wide in a list of 900, which leaves 20 to spare. The row height of 220 is also the
// cell height that QuestFrame::Awake reads back from the template.
constexpr Vector2 PANEL{980, 1560};
constexpr Vector2 ROW{880, 220};
constexpr Vector2 LIST{900, 1080};
constexpr Vector2 TAB{400, 140};
constexpr float TAB_FONT = 50;

// AddLabel is given only the vertical offset, so the box and the full position are set after it.
// The label takes no presses, which leaves them to whatever lies behind the text.
Text* Line(Object* parent, const char* name, const char* text, float size, Vector2 at, Vector2 box,
           unsigned color, TextAlign align = TextAlign::MiddleCenter) {
    Text* label = ScreenKit::AddLabel(parent, name, text, size, at.y, Color::FromHex(color));
    RectTransform::Of(label->gameObject())->SetSizeDelta(box);
    RectTransform::Of(label->gameObject())->SetAnchoredPosition(at);
    label->alignment = align;
    label->outlineWidth = 0;
    label->raycastTarget = false;
    return label;
}

void AddTab(Object* tabs, const char* name, const char* caption, float x) {
    Button* tab =
        RewardScreenLook::AddWideButton(tabs, name, caption, "sprites/ui/tab_active", TAB, {x, 0});
    Object* o = tab->gameObject();
    // Relies on AddWideButton having made a child named "Caption" with a Text on it.
    o->transform().Find("Caption")->gameObject()->GetComponent<Text>()->fontSize = TAB_FONT;
    // The tab's two faces: lit while its list shows, plain otherwise.
    o->GetComponent<Image>()->color = Color::Clear();
    Image* on = Picture(o, "On", Sprites::Load("sprites/ui/tab_active"), TAB);
    Image* off = Picture(o, "Off", Sprites::Load("sprites/ui/tab"), TAB);
    // Both faces move to the front of the child order, ahead of the caption, so that the text is
    // drawn over them and not hidden.
    on->transform().SetSiblingIndex(0);
    off->transform().SetSiblingIndex(1);
}

}  // namespace

// Builds the row with empty picture and text, which QuestView::Show fills in for each quest. The
// DisplayObjects lists at the end are addressed by position, so their order has to agree with the
// numbers that Show passes to Active.
Object* QuestView::BuildTemplate() {
    Object* row = Templates::Create(TEMPLATE_NAME);
    RectTransform::Of(row)->SetSizeDelta({ROW.x, ROW.y});
    // The plate is 16 lower than its row, 204 of 220. With the list's spacing of 10, neighbouring
    // plates stand 8 + 10 + 8 = 26 apart.
    Picture(row, "Back", Sprites::Load("sprites/ui/row"), ROW - Vector2(0, 16));
    Picture(row, "Icon", Sprite{}, {150, 150}, {-350, 0});
    Line(row, "Text", "", Palette::BODY_FONT, {-40, 40}, {460, 70}, Palette::INK,
         TextAlign::MiddleLeft);
    Object* bar =
        Picture(row, "Bar", Sprites::Load("sprites/ui/progress_frame"), {460, 56}, {-40, -40})
            ->gameObject();
    Image* fill = Picture(bar, "Fill", Sprites::Load("sprites/ui/progress_fill"), {460, 56});
    // A filled image uncovers a share of itself from one side, so progress needs no resizing.
    // Keeping the aspect is off so that the fill spans the whole 460 by 56 frame whatever the
    // sprite's proportions.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->preserveAspect = false;
    ScreenKit::AddLabel(bar, "Text", "0/1", 38, 0)->raycastTarget = false;
    bar->AddComponent<Barprocess>();

    // Taken: a tick where the reward was.
    Picture(row, "Done", Sprites::Load("sprites/ui/icon_check"), {130, 130}, {320, 0});
    // The reward, "Go on!" and the claim button share this parent, so hiding it for a taken reward
    // hides all three at once. It is centred on the same spot as the tick that replaces it.
    Object* open = Element(row, "Open", {240, 200}, {320, 0})->gameObject();
    RewardScreenLook::AddStackLabel(open, "Reward", {100, 100}, {0, 45}, 38);
    // Stands at the same place as the claim button below; only one of the two is switched on at a
    // time.
    Line(open, "Going", "Go on!", 40, {0, -62}, {220, 70}, Palette::STONE_DARK);
    RewardScreenLook::AddWideButton(open, "Claim", "Claim", "sprites/ui/button_wide_green",
                                    {210, 80}, {0, -62});
    auto* finish = open->AddComponent<DisplayObjects>();
    // Position 0 shows while the step is unfinished, position 1 once it can be claimed.
    finish->lstObj = {"Going", "Claim"};
    auto* status = row->AddComponent<DisplayObjects>();
    // Position 0 is for a reward already taken, position 1 for one still open.
    status->lstObj = {"Done", "Open"};
    row->AddComponent<QuestView>();
    return row;
}

// The row's builder has to be known before the screen is built, because BuildTemplate below asks
// Templates for the row. The Has checks let this run again without registering a name twice.
void QuestFrame::Register() {
    if (!Templates::Has(QuestView::TEMPLATE_NAME))
        Templates::RegisterBuilder(QuestView::TEMPLATE_NAME, &QuestView::BuildTemplate);
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* QuestFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<QuestFrame>();
    Object* panel = RewardScreenLook::AddScreen(frame, root, "QUESTS", PANEL);

    Object* tabs = Element(panel, "Tabs", {900, TAB.y}, {0, 610})->gameObject();
    // Tabs 400 wide centred at -210 and 210 reach from -410 to -10 and from 10 to 410, which
    // leaves a gap of 20 between them.
    AddTab(tabs, "Daily", "Daily", -210);
    AddTab(tabs, "Achievements", "Achievements", 210);
    // Indexes as the screen asks for them: the daily tab shows 0 and 3, the other 1 and 2.
    auto* faces = tabs->AddComponent<DisplayObjects>();
    faces->lstObj = {"Daily/On", "Daily/Off", "Achievements/On", "Achievements/Off"};

    Object* list = Element(panel, "List", LIST, {0, -20})->gameObject();
    list->AddComponent<Image>()->color = Color::Clear();  // presses on empty space drag
    // Cuts off the rows that scroll past the list's edges, so they do not run over the tabs or the
    // footer.
    list->AddComponent<Mask>();
    auto* scroller = list->AddComponent<RecyclingScrollList>();
    scroller->spacing = 10;
    scroller->movementType = ScrollMovement::Clamped;

    Object* bottom = Element(panel, "Bottom", {900, 160}, {0, -660})->gameObject();
    Object* timer = Element(bottom, "Timer", {900, 160})->gameObject();
    Line(timer, "Caption", "New quests in", Palette::BODY_FONT, {-180, 20}, {420, 80},
         Palette::WOOD_DARK, TextAlign::MiddleRight);
    Text* time = ScreenKit::AddLabel(timer, "Time", "00:00:00", Palette::LINE_FONT, 20);
    RectTransform::Of(time->gameObject())->SetSizeDelta({340, 100});
    RectTransform::Of(time->gameObject())->SetAnchoredPosition({210, 20});
    time->gameObject()->AddComponent<CountDown>();
    Line(bottom, "Kept", "Achievements stay until they are done", Palette::BODY_FONT, {0, 0},
         {900, 80}, Palette::WOOD_DARK);
    // An empty filler for position 2. QuestFrame uses the same pairs for the footer as for the
    // tabs, 0 and 3 or 1 and 2, and the achievements have just one line to show, so the second
    // place of their pair needs an element of its own.
    Element(bottom, "Spare", {10, 10});
    Line(bottom, "Renew", "New quests every day", 38, {0, -50}, {900, 60}, Palette::WOOD_DARK);
    auto* footers = bottom->AddComponent<DisplayObjects>();
    // Daily takes "Timer" and "Renew", achievements take "Kept" and "Spare". Moving an entry
    // changes which tab it appears under.
    footers->lstObj = {"Timer", "Kept", "Spare", "Renew"};

    // QuestFrame::Awake takes the row height from this template and passes it to the list as the
    // pattern for its cells.
    frame->questViewPref = Templates::Get(QuestView::TEMPLATE_NAME);
    // The template is left inactive so that it does not show up as a screen itself.
    root->SetActive(false);
    return root;
}
