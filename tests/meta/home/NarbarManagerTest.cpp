// The tab bar: a tab's button, or a selection by index, lights that tab alone and tells the
// listeners which one it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/home/NarbarManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/ScreenKit.h"

namespace {

TEST(NarbarManager, ASelectedTabIsTheOnlyOneLitAndIsAnnounced) {
    platform::Harness h;
    platform::Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    NarbarManager* bar = nullptr;
    {
        // The tabs, their indices and the bar's list are all filled in inside this scope, so the
        // bar and its parts do not start on half-made data.
        platform::ActivationBatch batch;
        platform::Object* barObject = canvas->CreateChild("Bar");
        bar = barObject->AddComponent<NarbarManager>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab " + std::to_string(i);
            platform::Object* tab = barObject->CreateChild(name);
            platform::RectTransform::Of(tab);
            tab->AddComponent<platform::Button>();
            tab->CreateChild("Active");
            tab->AddComponent<NarbarPart>()->index = i;
            // The bar lists its tabs by child name, so the name must be the one the child was
            // created with.
            bar->lstPart.emplace_back(name);
        }
    }
    std::vector<int> heard;
    bar->AddCallback([&](int index) { heard.push_back(index); });
    // Collects every tab whose Active child is on, so a tab left lit from the last selection shows
    // up in the comparison.
    auto lit = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (canvas->transform()
                    .Find("Bar/Tab " + std::to_string(i) + "/Active")
                    ->gameObject()
                    ->activeSelf())
                on.push_back(i);
        return on;
    };

    // The first selection goes through the button's own click event, which nothing in the test
    // connects to the bar; the later ones call the bar directly.
    canvas->transform()
        .Find("Bar/Tab 2")
        ->gameObject()
        ->GetComponent<platform::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(lit(), std::vector<int>{2});
    bar->OnSelectPart(1);
    EXPECT_EQ(lit(), std::vector<int>{1});
    // An index no tab has: all dark, and still announced.
    bar->OnSelectPart(7);
    EXPECT_EQ(lit(), std::vector<int>{});
    // The whole list is compared, so each selection must be announced once and in order, whichever
    // way it was made.
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 7}));
}

}  // namespace
