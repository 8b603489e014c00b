// Transitions and animations: each kind's start state and end value, a transition without a
// target, unscaled time, snapping; an animation finishing with its first transition, Play
// twice, the game's hand-set animations and copies made from templates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "platform/core/Templates.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Image.h"
#include "platform/time/Time.h"
#include "ui/transitions/UIAlpha.h"
#include "ui/transitions/UIAnchorPosition.h"
#include "ui/transitions/UIAnimation.h"
#include "ui/transitions/UIColor.h"
#include "ui/transitions/UIFade.h"
#include "ui/transitions/UILocalRotate.h"
#include "ui/transitions/UIScale.h"
#include "ui/transitions/reduced/UIAnimation.h"

namespace ui_test {
namespace {

using namespace Vesko::Engine::UI;

// Gives the tests a target that every kind of transition here can work on, since some write an
// Image's colour, some a CanvasGroup's alpha and the rest the transform. The image starts opaque
// with three different channel values, so a test can tell whether a transition changed a channel
// it should leave alone.
class TransitionTest : public UiFixture {
protected:
    // A screen element with an image and a canvas group, for every kind of transition.
    Object* Target() {
        Object* o = Child("target");
        o->AddComponent<Image>()->color = {0.2f, 0.4f, 0.6f, 1};
        o->AddComponent<CanvasGroup>();
        return o;
    }
    // Sets the timing and leaves from and to at the component's defaults. A test that checks
    // values has to set those ends itself or rely on the defaults knowingly.
    template <class T>
    T* Add(Object* o, float duration, float delay = 0) {
        T* t = o->AddComponent<T>();
        t->duration = duration;
        t->delay = delay;
        return t;
    }
};

struct KindCase {
    const char* name;
    // The makers set from and to but no duration, so the half second is the components' own
    // default. The sample times in the test depend on it.
    std::function<UITransition*(Object*)> make;  // from "start" to "end", 0.5 s, linear
    std::function<float(Object*)> read;
    float start, end;
};

TEST_F(TransitionTest, EveryKindStartsFromItsStartStateAndEndsOnItsEndValue) {
    const KindCase cases[] = {
        {"alpha",
         [](Object* o) {
             auto* t = o->AddComponent<UIAlpha>();
             t->from = 0.25f;
             t->to = 1;
             return t;
         },
         [](Object* o) { return o->GetComponent<Image>()->color.a; }, 0.25f, 1},
        {"colour",
         [](Object* o) {
             auto* t = o->AddComponent<UIColor>();
             t->from = {1, 0, 0, 1};
             t->to = {0, 0, 1, 1};
             return t;
         },
         [](Object* o) { return o->GetComponent<Image>()->color.b; }, 0, 1},
        {"fade",
         [](Object* o) {
             auto* t = o->AddComponent<UIFade>();
             t->from = 0;
             t->to = 0.8f;
             return t;
         },
         [](Object* o) { return o->GetComponent<CanvasGroup>()->alpha; }, 0, 0.8f},
        {"anchored position",
         [](Object* o) {
             auto* t = o->AddComponent<UIAnchorPosition>();
             t->from = {-300, 0};
             t->to = {100, 50};
             return t;
         },
         [](Object* o) { return o->GetComponent<RectTransform>()->anchoredPosition().x; }, -300,
         100},
        {"local rotation",
         [](Object* o) {
             // The transform keeps its rotation as one angle in degrees, so the z part of these
             // vectors is what gets read back: 10 at the start, 90 at the end.
             auto* t = o->AddComponent<UILocalRotate>();
             t->from = {0, 0, 10};
             t->to = {0, 0, 90};
             return t;
         },
         [](Object* o) { return o->transform().localRotation; }, 10, 90},
        {"local scale",
         [](Object* o) {
             auto* t = o->AddComponent<UIScale>();
             t->from = {0.5f, 0.5f, 1};
             t->to = {2, 2, 1};
             return t;
         },
         [](Object* o) { return o->transform().localScale.x; }, 0.5f, 2},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Target();
        UITransition* t = c.make(o);
        int completions = 0;
        t->DoTransition([&completions] { ++completions; });
        // No frame has run since DoTransition, so the start state has to be written inside that
        // call and not on the first tween step.
        EXPECT_NEAR(c.read(o), c.start, 1e-4f) << "snapped to the start at once";
        EXPECT_TRUE(t->Tween().IsActive());
        h_.RunFor(0.25);
        // Halfway through, the value must be more than a tenth of the span away from both ends.
        // For the anchored position the span is 400, so it must be over 40 units from -300 and
        // from 100; a linear run is near -100. The wide margin keeps frame rounding from
        // mattering.
        EXPECT_GT(std::fabs(c.read(o) - c.start), 0.1f * std::fabs(c.end - c.start));
        EXPECT_GT(std::fabs(c.read(o) - c.end), 0.1f * std::fabs(c.end - c.start));
        // The total is now 0.6 s, past the 0.5 s end, so the end value and the single completion
        // are both due.
        h_.RunFor(0.35);
        EXPECT_NEAR(c.read(o), c.end, 1e-3f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t->Tween().IsActive()) << "forgotten once done";

        // Played again, it starts over from the start state.
        t->DoTransition(nullptr);
        // The value stood at the end of the first run, so this holds only if DoTransition writes
        // from again. It also shows that a null completion is accepted.
        EXPECT_NEAR(c.read(o), c.start, 1e-4f);
        t->Stop();
    }
}

TEST_F(TransitionTest, AlphaKeepsTheColour) {
    Object* o = Target();
    auto* t = o->AddComponent<UIAlpha>();
    t->from = 0;
    t->to = 0.5f;
    t->DoTransition(nullptr);
    h_.RunFor(0.6);
    const Color c = o->GetComponent<Image>()->color;
    // Red, green and blue must still be what Target() set; a transition that replaced the whole
    // colour would lose them.
    EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(TransitionTest, WithoutATargetNothingHappensAndNoCompletionComes) {
    LogCapture log;
    Object* o = Child("no image");  // a screen element with no graphic
    auto* t = o->AddComponent<UIAlpha>();
    int completions = 0;
    t->DoTransition([&completions] { ++completions; });
    // One second is well past the default duration, so a completion that merely came late would be
    // caught too.
    h_.RunFor(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t->Tween().IsActive());
    EXPECT_TRUE(log.Contains("has no target")) << "the set-up error is reported";
}

TEST_F(TransitionTest, IgnoreTimeScaleRunsWhileTheGameIsFrozen) {
    Object* o = Target();
    auto* real = Add<UIScale>(o, 0.3f);
    real->from = {0, 0, 1};
    real->ignoreTimeScale = true;
    // Both transitions sit on one object but write different properties, scale and alpha, so
    // neither can disturb the other's result.
    auto* scaled = Add<UIFade>(o, 0.3f);
    int realDone = 0, scaledDone = 0;
    Time::SetTimeScale(0);
    real->DoTransition([&realDone] { ++realDone; });
    scaled->DoTransition([&scaledDone] { ++scaledDone; });
    h_.RunFor(0.5);
    // The time scale is set through a static call and not on an object of this test, so it is put
    // back to 1 here.
    Time::SetTimeScale(1);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(scaledDone, 0);
}

TEST_F(TransitionTest, SnappingLandsOnWholeUnits) {
    auto* t = Add<UIAnchorPosition>(Target(), 0.5f);
    t->from = {0, 0};
    // Halfway along, the unrounded position would be (3.5, 1.5), so whole numbers at every sample
    // mean that the steps are rounded and not just the end value.
    t->to = {7, 3};
    t->snapping = true;
    t->DoTransition(nullptr);
    auto* rt = t->GetComponent<RectTransform>();
    for (int i = 0; i < 12; ++i) {
        h_.RunFrames(2);
        Vector2 p = rt->anchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

// ---- animations ----

TEST_F(TransitionTest, AnimationWithoutTransitionsCompletesAtOnce) {
    // The qualified name is needed because there are two classes called UIAnimation, this one and
    // a global one. With the using directive above, the bare name would be ambiguous.
    auto* animation = Child("empty")->AddComponent<Vesko::Engine::UI::UIAnimation>();
    int completions = 0;
    animation->Play([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, PlayingTwiceKillsTheFirstRunWithoutItsCompletion) {
    Object* o = Target();
    Add<UIScale>(o, 0.5f);
    auto* animation = o->AddComponent<Vesko::Engine::UI::UIAnimation>();
    int first = 0, second = 0;
    animation->Play([&first] { ++first; });
    h_.RunFor(0.2);
    // The first run is 0.2 s into its 0.5 s. The second after this covers both its old end and the
    // end of the new run, so a completion left over from the first run would show up.
    animation->Play([&second] { ++second; });
    h_.RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TransitionTest, AnimationFinishesWithItsFirstTransition) {
    // 0.3 s first, then 0.5 s: set-up order finishes after 0.3 s; sorted, after 0.5 s.
    for (bool initialize : {false, true}) {
        SCOPED_TRACE(initialize ? "sorted" : "set-up order");
        Object* o = Target();
        Add<UIScale>(o, 0.3f);
        Add<UIFade>(o, 0.4f, 0.1f);  // 0.5 s in all
        auto* animation = o->AddComponent<Vesko::Engine::UI::UIAnimation>();
        if (initialize) animation->Initialize();
        int completions = 0;
        animation->Play([&completions] { ++completions; });
        // The checks fall at 0.25, 0.35, 0.45 and 0.55 s. In set-up order the scale is first and
        // completes the animation at 0.3 s; after Initialize the fade is first and completes it at
        // 0.1 + 0.4 = 0.5 s. In set-up order the count must also stay at 1 when the fade ends
        // later, so the other transitions add no completion of their own.
        h_.RunFor(0.25);
        EXPECT_EQ(completions, 0);
        h_.RunFor(0.1);
        EXPECT_EQ(completions, initialize ? 0 : 1);
        h_.RunFor(0.1);
        EXPECT_EQ(completions, initialize ? 0 : 1);
        h_.RunFor(0.1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TransitionTest, ResetStateWritesEveryStartState) {
    Object* o = Target();
    auto* scale = Add<UIScale>(o, 0.5f);
    scale->from = {0.1f, 0.1f, 1};
    auto* fade = Add<UIFade>(o, 0.5f);
    fade->from = 0.3f;
    auto* animation = o->AddComponent<Vesko::Engine::UI::UIAnimation>();
    animation->Play();
    h_.RunFor(0.2);
    // Called midway, when both values have moved off their start. The reset has to kill the tweens
    // as well as write the values, or the next frame would overwrite them.
    animation->ResetState();
    EXPECT_FALSE(scale->Tween().IsActive());
    EXPECT_FALSE(fade->Tween().IsActive());
    EXPECT_NEAR(o->transform().localScale.x, 0.1f, 1e-5f);
    EXPECT_NEAR(o->GetComponent<CanvasGroup>()->alpha, 0.3f, 1e-5f);
}

TEST_F(TransitionTest, TheGamesAnimationPlaysOnlyItsHandSetTransitionsInTheirOrder) {
    Object* o = Target();
    auto* unlisted = Add<UIScale>(o, 0.2f);
    unlisted->from = {3, 3, 1};
    auto* longer = Add<UIFade>(o, 0.5f);
    auto* shorter = Add<UIAlpha>(o, 0.2f);
    auto* animation = o->AddComponent<::UIAnimation>();
    animation->Add(shorter);
    // The shorter one is added first on purpose. If Play sorted by length, the completion would
    // wait for the fade at 0.5 s instead of coming at 0.2 s.
    animation->Add(longer);
    int completions = 0;
    animation->Play([&completions] { ++completions; });
    EXPECT_EQ(o->transform().localScale.x, 1) << "not in the list: left alone";
    EXPECT_TRUE(longer->Tween().IsActive());
    h_.RunFor(0.3);
    EXPECT_EQ(completions, 1) << "the first listed one decides";
    // Completion of the animation does not stop the other listed transitions; the fade runs on to
    // its own end.
    EXPECT_TRUE(longer->Tween().IsActive());
}

TEST_F(TransitionTest, ACopyOfATemplateAnimatesItsOwnParts) {
    // A template whose animation (on the root) moves a child; copies must move their own.
    Object* templ = Templates::Create("Animated");
    RectTransform::Of(templ);
    Object* panel = templ->CreateChild("Panel");
    RectTransform::Of(panel);
    auto* grow = templ->AddComponent<UIScale>();
    // The reference is kept as a path from the component's own object, here "Panel", and not as a
    // pointer. That is why each copy finds its own child.
    grow->target = ComponentRef<Transform>::To(grow, &panel->transform());
    grow->from = {0, 0, 1};
    grow->duration = 0.2f;
    auto* animation = templ->AddComponent<::UIAnimation>();
    animation->Add(grow);
    EXPECT_EQ(grow->target.path(), "Panel");

    Object* a = Instantiate(templ, &canvas_->transform());
    Object* b = Instantiate(templ, &canvas_->transform());
    a->GetComponent<::UIAnimation>()->Play();
    EXPECT_EQ(a->transform().Find("Panel")->localScale.x, 0);
    EXPECT_EQ(b->transform().Find("Panel")->localScale.x, 1);
    EXPECT_EQ(panel->transform().localScale.x, 1) << "the template is never touched";
    h_.RunFor(0.3);
    // No end value was set, so the panel returning to 1 relies on the default to of UIScale.
    EXPECT_EQ(a->transform().Find("Panel")->localScale.x, 1);
}

TEST_F(TransitionTest, ReferencesReachParentsAndSiblingsAndRejectAmbiguousNames) {
    Object* row = Child("row");
    Object* left = Child(row, "left");
    Object* right = Child(row, "right");
    Child(row, "right");  // a second "right": the first cannot be told from it by name
    Object* icon = Child(left, "icon");
    auto* from = icon->AddComponent<UIScale>();
    // Paths start at the object that holds the component: ".." is its parent left, "../.." is row,
    // and an empty path is the object itself.
    EXPECT_EQ(ComponentRef<Object>::To(from, row).path(), "../..");
    EXPECT_EQ(ComponentRef<Object>::To(from, left).path(), "..");
    EXPECT_EQ(ComponentRef<Object>::To(from, icon).path(), "");
    auto image = ComponentRef<Object>("../../left/icon");
    EXPECT_EQ(image.Get(from), icon);

    LogCapture log;
    // The children of row are left, right, right, so index 2 is the second "right". The path
    // "../../right" would lead to the first one, so To logs and returns an unset reference instead
    // of one to the wrong object.
    Object* second = row->transform().GetChild(2)->gameObject();
    EXPECT_FALSE(ComponentRef<Object>::To(from, second).IsSet());
    EXPECT_TRUE(log.Contains("not unique"));
    EXPECT_EQ(ComponentRef<Object>::To(from, right).path(), "../../right");
}

}  // namespace
}  // namespace ui_test
