#pragma once
// The screen framework's tests run on the screen components' fixture (a headless engine with
// one canvas, 540 x 960 pixels, reference 1080 x 1920) and add small builders of their own.

#include <functional>
#include <string>
#include <vector>

#include "platform/screen/ScreenFixture.h"
#include "platform/screen/Text.h"

namespace ui_test {

using namespace platform;
using platform::testing::At;
using platform::testing::FillParent;

class UiFixture : public platform::testing::ScreenFixture {
protected:
    void SetUp() override { canvas_ = MakeCanvas(); }

    Object* Child(Object* parent, const std::string& name,
                  const platform::testing::Placement& p = At({0, 0}, {200, 200})) {
        return Element(parent, name, p)->gameObject();
    }
    Object* Child(const std::string& name,
                  const platform::testing::Placement& p = At({0, 0}, {200, 200})) {
        return Child(canvas_->gameObject(), name, p);
    }
    Text* Label(Object* parent, const std::string& name) {
        return Child(parent, name, At({0, 0}, {600, 120}))->AddComponent<Text>();
    }

    // What happened, in order, for tests of who runs before whom.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events_.push_back(what); };
    }

    Canvas* canvas_ = nullptr;
    std::vector<std::string> events_;
};

}  // namespace ui_test
