/*
 * Builds and paints one cell of the level list. Build puts together the button, number and badges
 * and loads the three faces; the child names it gives are those the ChildRef fields look up. At
 * run time the list sets the model and calls Show, which paints the whole cell from it. A press
 * goes through OnPress to the LevelListFrame above the cell, which decides whether the level may
 * be played.
 */
#include "meta/levels/LevelCell.h"

#include <fmt/format.h>

#include "meta/levels/LevelListFrame.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;

namespace {
constexpr float CELL = 190;  // a cell's side
constexpr float NUMBER_FONT = 72;
constexpr float BADGE = 80;  // the check mark and the lock
}  // namespace

// The x is the offset from the row's middle. The button gets no press handler here, since Awake
// adds it, and its grey face stands until Show picks one.
Object* LevelCell::Build(Object* row, int index, float x) {
    platform::Button* button = ScreenKit::AddPictureButton(
        row, fmt::format("Cell{}", index), "sprites/ui/button_round_grey", "", {CELL, CELL},
        {0.5f, 0.5f}, {x, 0}, nullptr);
    Object* cell = button->gameObject();
    platform::Text* number =
        ScreenKit::AddLabel(cell, "Number", "1", NUMBER_FONT, 6, Color::White());
    RectTransform::Of(number->gameObject())->SetSizeDelta({CELL, CELL * 0.6f});
    // These names must match ic_Check and ic_Lock. The first letter picks the place and picture:
    // the check is anchored at {1, 1} and the lock at {1, 0}, each moved 80 * 0.3 = 24 units
    // inward.
    for (const char* name : {"Check", "Lock"}) {
        RectTransform* badge = RectTransform::Of(cell->CreateChild(name));
        badge->SetSizeDelta({BADGE, BADGE});
        ScreenKit::Place(badge->gameObject(), {1, name[0] == 'C' ? 1.f : 0.f},
                         {-BADGE * 0.3f, name[0] == 'C' ? -BADGE * 0.3f : BADGE * 0.3f});
        auto* image = badge->gameObject()->AddComponent<platform::Image>();
        image->sprite = platform::Sprites::Load(name[0] == 'C' ? "sprites/ui/icon_check"
                                                               : "sprites/ui/icon_lock");
        image->preserveAspect = true;
        // The badge lies over the button and must not take presses meant for it.
        image->raycastTarget = false;
    }
    auto* view = cell->AddComponent<LevelCell>();
    view->passedFace = platform::Sprites::Load("sprites/ui/button_round_green");
    view->currentFace = platform::Sprites::Load("sprites/ui/button_round_yellow");
    view->lockedFace = platform::Sprites::Load("sprites/ui/button_round_grey");
    return cell;
}

void LevelCell::Awake() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.AddListener([self = platform::Ref<LevelCell>(this)] {
            if (self) self->OnPress();
        });
}

// Sets face, number and both badges for every state, because a row is refilled with other levels
// while scrolling and would otherwise keep the look of the last one.
void LevelCell::Show() {
    const LevelState state = model.state;
    if (auto* face = GetComponent<platform::Image>())
        face->sprite = state == LevelState::PASSED    ? passedFace
                       : state == LevelState::CURRENT ? currentFace
                                                      : lockedFace;
    if (platform::Text* number = txt_Level.Get(this)) {
        // Levels count from 0 inside the game and show from 1.
        number->SetText(fmt::format("{}", model.level + 1));
        number->color = state == LevelState::LOCKED    ? Color::FromHex(Palette::CREAM, 0.7f)
                        : state == LevelState::CURRENT ? Color::FromHex(Palette::INK)
                                                       : Color::White();
        // The dark number of the current level goes without an outline; the light ones get one in
        // proportion to the font size.
        number->outlineWidth =
            state == LevelState::CURRENT ? 0 : NUMBER_FONT / Palette::OUTLINE_DIVISOR;
    }
    if (Object* check = ic_Check.Get(this)) check->SetActive(state == LevelState::PASSED);
    if (Object* lock = ic_Lock.Get(this)) lock->SetActive(state == LevelState::LOCKED);
}

void LevelCell::OnPress() {
    // The list is looked up at press time, so the cell stores no pointer to it; outside a list a
    // press does nothing.
    if (auto* list = gameObject()->GetComponentInParent<LevelListFrame>())
        list->PlayLevel(model.level);
}
