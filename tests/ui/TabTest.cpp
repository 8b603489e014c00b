// Tabs: one selected at a time under a controller, forced re-selection, the tab button's
// toggle, and the animated and tweened tabs' show and hide.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/screen/Button.h"
#include "ui/animator/UIStateAnimator.h"
#include "ui/tabs/AnimatedTab.h"
#include "ui/tabs/TabButton.h"
#include "ui/tabs/TabController.h"
#include "ui/tabs/TweenTab.h"
#include "ui/transitions/UIAnimation.h"
#include "ui/transitions/UIScale.h"

namespace ui_test {
namespace {

using namespace Vesko::Engine::UI;

// Puts a TabController over small groups of tabs and checks which tab is selected, which objects
// are active and how often a change is reported. The counting tab used for the selection tests
// records each show and hide, then forwards to Tab so that the normal behaviour still happens. The
// fixture's listener keeps the number of reported changes and the last tab reported, and tests
// that measure a later change reset the count first. Tests of animated tabs advance time through
// h_ to look at the scale during and after a transition.
class CountingTab : public Cloneable<CountingTab, Tab> {
public:
    int shows = 0, hides = 0;
    void OnShow() override {
        ++shows;
        Tab::OnShow();
    }
    void OnHide() override {
        ++hides;
        Tab::OnHide();
    }
};

class TabTest : public UiFixture {
protected:
    // A controller over `count` tabs of type T, made before the controller wakes.
    template <class T>
    TabController* Controller(int count) {
        Object* group = Child("tabs");
        for (int i = 0; i < count; ++i)
            Child(group, "tab" + std::to_string(i))->AddComponent<T>();
        // Added after the tabs so that it finds them as it wakes; the tests read TabCount and
        // indices without a separate Initialize.
        auto* controller = group->AddComponent<TabController>();
        changes_ = 0;
        // Attached once the controller exists, so changes_ counts only what is reported from here
        // on.
        controller->OnTabChanged().AddListener([this](Tab* tab) {
            ++changes_;
            lastChanged_ = tab;
        });
        return controller;
    }
    // The cast is unchecked: use it only with a controller built over CountingTab and an index in
    // range, since GetTabByIndex returns null otherwise.
    static CountingTab* TabAt(TabController* c, int i) {
        return static_cast<CountingTab*>(c->GetTabByIndex(i));
    }
    int changes_ = 0;
    Tab* lastChanged_ = nullptr;
};

TEST_F(TabTest, SelectingATabHidesTheSelectedOneAndReportsOnce) {
    TabController* c = Controller<CountingTab>(3);
    ASSERT_EQ(c->TabCount(), 3);
    EXPECT_EQ(TabAt(c, 2)->Index(), 2);
    c->ChangeTab(0, false);
    // Forgets the selection of tab 0, so the count of 1 below belongs to the move from tab 0 to
    // tab 1 alone.
    changes_ = 0;

    c->ChangeTab(1, false);
    EXPECT_FALSE(TabAt(c, 0)->IsSelected());
    EXPECT_FALSE(TabAt(c, 0)->gameObject()->activeSelf());
    EXPECT_EQ(TabAt(c, 0)->hides, 1);
    EXPECT_TRUE(TabAt(c, 1)->IsSelected());
    EXPECT_TRUE(TabAt(c, 1)->gameObject()->activeSelf());
    EXPECT_EQ(TabAt(c, 1)->shows, 1);
    EXPECT_EQ(TabAt(c, 2)->hides, 0) << "never selected: nothing to hide";
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(lastChanged_, TabAt(c, 1));
}

TEST_F(TabTest, ChangingToTheSelectedTabDoesNothingUnlessForced) {
    TabController* c = Controller<CountingTab>(3);
    int raised = 0;
    TabAt(c, 2)->OnStateChanged().AddListener([&raised](Tab*) { ++raised; });
    c->ChangeTab(2, false);
    raised = changes_ = 0;
    // Taken as a baseline, because selecting the tab has already counted a show. The unforced call
    // must leave it equal, and the forced one must add exactly 1.
    const int shows = TabAt(c, 2)->shows;

    c->ChangeTab(2, false);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(TabAt(c, 2)->shows, shows);
    EXPECT_EQ(changes_, 0);

    // Forcing repeats the whole selection: the tab raises its own event and the controller reports
    // a change, once each.
    c->ChangeTab(2, true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(TabAt(c, 2)->shows, shows + 1) << "shows again";
    EXPECT_EQ(changes_, 1);

    // Out of range: nothing at all.
    EXPECT_EQ(c->GetTabByIndex(3), nullptr);
    EXPECT_EQ(c->GetTabByIndex(-1), nullptr);
    // Even a forced change is ignored for index 7 of three tabs, so changes_ stays at 1.
    c->ChangeTab(7, true);
    EXPECT_EQ(changes_, 1);
    c->defaultTab = 0;
    c->ChangeToDefault();
    EXPECT_TRUE(TabAt(c, 0)->IsSelected());
    EXPECT_FALSE(TabAt(c, 2)->IsSelected());
}

TEST_F(TabTest, TheTabButtonTogglesItsTab) {
    TabController* c = Controller<CountingTab>(2);
    for (int i = 0; i < 2; ++i) {
        TabAt(c, i)->gameObject()->AddComponent<Image>();
        TabAt(c, i)->gameObject()->AddComponent<Button>();
        TabAt(c, i)->gameObject()->AddComponent<TabButton>();
    }
    h_.RunFrames(1);  // the buttons listen from their first frame
    TabAt(c, 0)->GetComponent<Button>()->Press();
    EXPECT_TRUE(TabAt(c, 0)->IsSelected());
    TabAt(c, 0)->GetComponent<Button>()->Press();
    EXPECT_FALSE(TabAt(c, 0)->IsSelected()) << "pressing the selected tab deselects it";
    EXPECT_FALSE(TabAt(c, 1)->IsSelected()) << "and selects no other";
    // Only the first press is reported. The second deselects the tab without the controller
    // announcing a change, which leaves no tab selected.
    EXPECT_EQ(changes_, 1);
}

TEST_F(TabTest, ATweenTabStaysActiveAndLetsItsHideAnimationHideIt) {
    TabController* c = Controller<TweenTab>(2);
    for (int i = 0; i < 2; ++i) {
        auto* tab = static_cast<TweenTab*>(c->GetTabByIndex(i));
        for (const char* name : {"ShowAnim", "HideAnim"}) {
            Object* anim = Child(tab->gameObject(), name);
            auto* scale = anim->AddComponent<UIScale>();
            // The animation sits on a child, so the path leads up to the parent and the tab itself
            // is scaled.
            scale->target = {".."};
            scale->duration = 0.2f;
            // The first letter of the name tells the two apart: "ShowAnim" grows from 0 to 1,
            // "HideAnim" shrinks from 1 to 0.
            scale->from = name[0] == 'S' ? Vector3{0, 0, 1} : Vector3::One();
            scale->to = name[0] == 'S' ? Vector3::One() : Vector3{0, 0, 1};
            anim->AddComponent<UIAnimation>();
        }
        // The references name the children created above, relative to the tab.
        tab->showAnimation = {"ShowAnim"};
        tab->hideAnimation = {"HideAnim"};
    }
    Tab* first = c->GetTabByIndex(0);
    c->ChangeTab(0, false);
    // Read before any time passes: the start value has to be applied within ChangeTab, or the tab
    // would appear at full size for a moment.
    EXPECT_EQ(first->transform().localScale.x, 0) << "shows from its start state";
    h_.RunFor(0.3);
    EXPECT_EQ(first->transform().localScale.x, 1);

    c->ChangeTab(1, false);
    // 0.3 s outlasts the 0.2 s hide animation. The tab then has scale 0 but is still active, so
    // the animation alone makes it invisible.
    h_.RunFor(0.3);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform().localScale.x, 0);
}

TEST_F(TabTest, AnAnimatedTabHidesOnceItsAnimatorHasSettled) {
    TabController* c = Controller<AnimatedTab>(2);
    for (int i = 0; i < 2; ++i) {
        Object* tab = c->GetTabByIndex(i)->gameObject();
        auto* animator = tab->AddComponent<UIStateAnimator>();
        for (const char* name : {"Show", "Hide"}) {
            Object* clip = Child(tab, name);
            auto* scale = clip->AddComponent<UIScale>();
            scale->target = {".."};
            scale->duration = 0.3f;
            scale->from = name[0] == 'S' ? Vector3{0, 0, 1} : Vector3::One();
            scale->to = name[0] == 'S' ? Vector3::One() : Vector3{0, 0, 1};
            clip->AddComponent<UIAnimation>();
            // The state and the child holding its clip share one name, "Show" or "Hide".
            animator->states.push_back({name, {name}});
        }
    }
    // The animators were added after the controller had woken, so it has to be initialized again
    // before the first change.
    c->Initialize();  // the tabs take their animators
    Object* first = c->GetTabByIndex(0)->gameObject();
    Object* second = c->GetTabByIndex(1)->gameObject();
    c->ChangeTab(0, false);
    h_.RunFor(0.4);
    EXPECT_EQ(first->transform().localScale.x, 1) << "the show clip played";

    c->ChangeTab(1, false);
    // Half of the 0.3 s hide clip, so the first tab is smaller than 1 but must not be deactivated
    // yet. The later 0.3 s bring the total to 0.45 s, which leaves time for the animator to
    // settle.
    h_.RunFor(0.15);
    EXPECT_TRUE(first->activeSelf()) << "still hiding";
    EXPECT_LT(first->transform().localScale.x, 1);
    h_.RunFor(0.3);
    EXPECT_FALSE(first->activeSelf()) << "hidden once the hide state was reached";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform().localScale.x, 1);

    // Hiding a tab that is already hidden just keeps it hidden.
    c->GetTabByIndex(0)->SetState(false, true);
    // No frame runs after SetState, so this sees its immediate effect: the object is not switched
    // on again to replay the hide clip.
    EXPECT_FALSE(first->activeSelf());
}

}  // namespace
}  // namespace ui_test
