// A phone's notch and rounded corners: `--safe-area` sets the insets, and every screen built
// with the kit keeps its buttons and numbers in the clear part of the screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "HintScene.h"
#include "data/DataManager.h"
#include "platform/core/Harness.h"
#include "platform/render/Screen.h"
#include "platform/screen/Button.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/SafeAreaBleed.h"
#include "platform/screen/Text.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

using platform::Rect;
using platform::ScreenInsets;

TEST(SafeAreaOption, ReadsFourPixelInsetsAndRefusesTheRest) {
    struct Case {
        const char* value;
        std::optional<ScreenInsets> insets;  // nullopt: refused
    } cases[] = {
        {"0,44,0,0", ScreenInsets{0, 44, 0, 0}},
        {"12,44,8,34", ScreenInsets{12, 44, 8, 34}},
        {"0,44,0", std::nullopt},
        {"0,44,0,0,5", std::nullopt},
        {"0,-44,0,0", std::nullopt},
        {"0,44,0,x", std::nullopt},
        {"0,99999,0,0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        auto options = ParseOptions({"--safe-area", c.value}, &error);
        ASSERT_EQ(options.has_value(), c.insets.has_value()) << error;
        if (options)
            EXPECT_EQ(options->safeArea, c.insets);
        else
            EXPECT_NE(error.find("--safe-area needs"), std::string::npos) << error;
    }
    EXPECT_FALSE(ParseOptions({}, nullptr)->safeArea.has_value());
}

// Where a label's lines are: its box is often roomier than its text (two lines for one).
Rect InkOf(const platform::Text& text) {
    platform::RectTransform* rt = text.rectTransform();
    const Rect box = rt->ScreenRect();
    const Rect local = rt->rect();
    if (local.width <= 0 || local.height <= 0) return box;
    const platform::Vector2 preferred = text.PreferredSize();
    const float w = std::min(box.width, preferred.x * box.width / local.width);
    const float h = std::min(box.height, preferred.y * box.height / local.height);
    // Columns and rows of the alignment, in the order TextAlign lists them.
    const int align = static_cast<int>(text.alignment);
    const float x = box.x + (box.width - w) * 0.5f * static_cast<float>(align % 3);
    const float y = box.y + (box.height - h) * 0.5f * static_cast<float>(2 - align / 3);
    return {x, y, w, h};
}

// What of the scene can be seen and read or pressed, and lies outside the clear part.
std::vector<std::string> OutsideTheSafeArea(platform::Scene& scene) {
    const Rect screen{0, 0, static_cast<float>(platform::Screen::width()),
                      static_cast<float>(platform::Screen::height())};
    Rect safe = platform::Screen::safeArea();
    const float slack = 1;  // rounding of the layout
    safe = {safe.x - slack, safe.y - slack, safe.width + 2 * slack, safe.height + 2 * slack};
    std::vector<std::string> outside;
    std::function<void(platform::Transform*)> visit = [&](platform::Transform* t) {
        platform::Object* o = t->gameObject();
        if (!o->activeInHierarchy()) return;
        // Backdrops reach under the insets on purpose; what sits on them does not.
        const bool control = o->GetComponent<platform::Button>() != nullptr &&
                             !o->GetComponent<platform::SafeAreaBleed>();
        const auto* text = o->GetComponent<platform::Text>();
        if (control || (text && !text->text().empty())) {
            const Rect r = control ? platform::RectTransform::Of(o)->ScreenRect() : InkOf(*text);
            if (r.Overlaps(screen) && !(safe.Contains(r.min()) && safe.Contains(r.max())))
                outside.push_back(
                    fmt::format("{} at {},{} {}x{}", o->name, r.x, r.y, r.width, r.height));
        }
        for (platform::Transform* child : t->children())
            visit(child);
    };
    for (platform::Transform* root : scene.roots())
        visit(root);
    return outside;
}

void SimulateNotchedPhone() {
    platform::Screen::SetSize(540, 1170);
    platform::Screen::SetSafeInsets({0, 44, 0, 34});
}

// The home screen and a level's HUD on a 540 x 1170 phone with a 44 px notch at the top and
// a 34 px home bar at the bottom.
TEST(SafeArea, HomeAndLevelKeepTheirControlsOutOfTheNotch) {
    {
        platform::Harness h;
        SimulateNotchedPhone();
        RegisterPieceClasses();
        h.scene().Create("DataManager")->AddComponent<DataManager>();
        h.RunFrames(1);
        BuildHomeScene(h.scene());
        h.RunFor(4);
        EXPECT_EQ(OutsideTheSafeArea(h.scene()), std::vector<std::string>{}) << "home";
    }
    HintScene level(3);
    SimulateNotchedPhone();
    level.harness.RunFor(4);
    EXPECT_EQ(OutsideTheSafeArea(level.harness.scene()), std::vector<std::string>{}) << "level";
}

}  // namespace
}  // namespace app
