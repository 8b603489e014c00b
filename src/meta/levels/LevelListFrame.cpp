/*
 * Shows the levels in a recycling list and starts the one pressed. BuildTemplate assembles the
 * panel, Awake makes the frame the list's data source, and OnShow reads the saved level and
 * reloads. The list then asks the frame for the row count, the row height and the content of each
 * row. Those answers and PlayLevel's lock check rest on the same savedLevel, so what a cell shows
 * and what its press does agree until the next OnShow.
 */
#include "meta/levels/LevelListFrame.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/LevelServices.h"
#include "level_screens/ResultPanelLook.h"
#include "meta/levels/LevelCell.h"
#include "meta/levels/LevelEntry.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"
#include "services/analytics/GameEvent.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/ButtonClose.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Vector2;

namespace {

constexpr float ROW_HEIGHT = 230;
constexpr float CELL_PITCH = 215;  // between the middles of cells side by side
constexpr Vector2 LIST_SIZE{900, 960};
constexpr float HINT_FONT = 40;  // a size under the panel's body text: the line fits the panel

Object* BuildRowTemplate() {
    Object* row = platform::Templates::Create("LevelListRow");
    RectTransform::Of(row)->SetSizeDelta({LIST_SIZE.x, ROW_HEIGHT});
    // Centers the columns on the row's middle. Four columns, for example, would sit at -322.5,
    // -107.5, 107.5 and 322.5.
    for (int c = 0; c < LevelListFrame::COLUMNS; ++c)
        LevelCell::Build(row, c, (c - (LevelListFrame::COLUMNS - 1) / 2.f) * CELL_PITCH);
    return row;
}

}  // namespace

void LevelListFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // The check lets Register be called again without a second registration of the name.
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* LevelListFrame::BuildTemplate() {
    Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    Object* panel = ResultPanelLook::AddPanel(root, "LEVELS");
    auto* frame = root->AddComponent<LevelListFrame>();

    RectTransform* list = ResultPanelLook::Element(panel, "List", LIST_SIZE, {0, 20});
    auto* viewport = list->gameObject()->AddComponent<platform::Image>();
    viewport->color = Color::FromHex(Palette::WHITE, 0);  // takes drags on the gaps
    // Clips the rows to the list's area without drawing the mask's own picture.
    list->gameObject()->AddComponent<platform::Mask>()->showMaskGraphic = false;
    auto* scroll = list->gameObject()->AddComponent<platform::RecyclingScrollList>();
    // One list cell is a whole row of COLUMNS level cells, so indexes passed between list and
    // frame are row numbers.
    scroll->cellTemplate = BuildRowTemplate();
    scroll->paddingStart = 10;
    scroll->paddingEnd = 10;

    platform::Text* hint =
        ScreenKit::AddLabel(panel, "Hint", HINT, HINT_FONT, -530, Color::FromHex(Palette::INK));
    hint->outlineWidth = 0;

    platform::Button* close =
        ScreenKit::AddPictureButton(panel, std::string(CLOSE_BUTTON_NAME), "sprites/ui/close", "",
                                    {130, 130}, {1, 1}, {-30, -30}, nullptr);
    close->gameObject()->AddComponent<ButtonClose>();
    ResultPanelLook::AddPopIn(frame, root);
    // The template itself stays hidden.
    root->SetActive(false);
    return root;
}

void LevelListFrame::Awake() {
    if (platform::RecyclingScrollList* list = lst_Levels.Get(this)) list->SetDataSource(this);
}

void LevelListFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // The saved level must be read before Reload, as the data source methods work from it. Without
    // a player the list stands at level 0.
    PlayerData* player = LevelServices::Player();
    savedLevel = player ? player->Level : 0;
    // Clears what the last showing left behind: the block on further presses, and below it a hint
    // that may still say a level is locked.
    starting = false;
    if (platform::Text* hint = txt_Hint.Get(this)) hint->SetText(HINT);
    if (platform::RecyclingScrollList* list = lst_Levels.Get(this)) {
        list->Reload();
        // The current level's row second from the top, the last passed ones above it.
        list->ScrollToIndex(std::max(0, savedLevel / COLUMNS - 1));
    }
    FrameBase::OnShow(std::move(onCompleted), instant);
}

int LevelListFrame::GetNumberOfCells(platform::RecyclingScrollList&) {
    // Rounds up so that a part-filled last row still counts: with four columns, 104 levels make 26
    // rows and 105 make 27.
    return (LevelEntry::ListedCount(savedLevel) + COLUMNS - 1) / COLUMNS;
}

float LevelListFrame::GetCellSize(platform::RecyclingScrollList&, int) {
    return ROW_HEIGHT;
}

// Fills a row, which may have shown other levels before. Row 3 of four columns holds levels 12 to
// 15.
void LevelListFrame::FillCell(platform::RecyclingScrollList&, Object* cellView, int index) {
    const int count = LevelEntry::ListedCount(savedLevel);
    const int cells = std::min(cellView->transform().childCount(), COLUMNS);
    for (int c = 0; c < cells; ++c) {
        Object* o = cellView->transform().GetChild(c)->gameObject();
        auto* cell = o->GetComponent<LevelCell>();
        const int level = index * COLUMNS + c;
        // Set both ways on each fill: places past the last level are hidden, and a place hidden
        // earlier comes back when its row is used for real levels.
        o->SetActive(cell && level < count);
        if (!cell || level >= count) continue;
        cell->SetModel({level, LevelEntry::StateOf(level, savedLevel)});
        cell->Show();
    }
}

// Called by a cell's press. Gives false while a scene load is already under way, so a second press
// cannot change the pending level, and for a locked level, which changes the hint and sends a
// notice instead.
bool LevelListFrame::PlayLevel(int level) {
    if (starting) return false;
    const LevelState state = LevelEntry::StateOf(level, savedLevel);
    if (state == LevelState::LOCKED) {
        // Levels count from 0 inside the game and show from 1.
        const std::string text = fmt::format("Level {} is locked", level + 1);
        if (platform::Text* hint = txt_Hint.Get(this)) hint->SetText(text);
        LevelServices::Notify(text);
        return false;
    }
    // A replay is logged with the number counted from 0, one less than the cell shows.
    if (state == LevelState::PASSED)
        LevelServices::LogEvent(GameEvent::Create("level_replay").Add("level", level));
    // Set before the load is asked for, so the choice is in place by the time the game scene comes
    // up.
    GamePlayManager::levelPending = level;
    if (SceneLoader* loader = SceneLookup::Find<SceneLoader>()) {
        // Raised only when there is a loader to ask; OnShow lowers it again.
        starting = true;
        loader->LoadSceneAsyn(GameScene::ByIndex::Game);
    }
    return true;
}
