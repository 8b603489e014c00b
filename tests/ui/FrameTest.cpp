// Frames: creation on demand and reuse, the order of the steps of Show and Hide, the top
// frame, the first frame, and the buttons that close frames or step back on the frame stack.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Templates.h"
#include "platform/input/InputDriver.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/Button.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Mask.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "services/ads/GameAds.h"
#include "ui/frame_stack/Frame.h"
#include "ui/frame_stack/HUD.h"
#include "ui/frames/ButtonBack.h"
#include "ui/frames/ButtonBackPhysic.h"
#include "ui/frames/ButtonClose.h"
#include "ui/frames/ButtonHide.h"
#include "ui/frames/CustoutMaskUI.h"
#include "ui/frames/FrameBase.h"
#include "ui/frames/FrameManager.h"
#include "ui/transitions/reduced/UIAnimation.h"
#include "ui/transitions/reduced/UIScale.h"

namespace ui_test {
namespace {

// Empty frame types give the manager's lookup by type distinct classes to find, and two helpers
// build inactive templates and a manager that holds them. Tests of managed frames push or fetch a
// frame, advance time through h_ and then compare activity, scale and the event list. The
// manager's push and hide events and the tests' own callbacks write to that one list, events_, so
// its order is the order of the steps. The frame stack tests use no manager: they initialize each
// Frame with a HUD, then show it, and read the HUD's top and count.
class FrameA : public Cloneable<FrameA, FrameBase> {};
class FrameB : public Cloneable<FrameB, FrameBase> {};
class FrameC : public Cloneable<FrameC, FrameBase> {};
// Derives from FrameA instead of FrameBase, so that a template of this type can answer a request
// for FrameA.
class FrameA2 : public Cloneable<FrameA2, FrameA> {};

class FrameTest : public UiFixture {
protected:
    // A frame template of type F (inactive, filling the screen); with `animated`, 0.3 s show
    // and hide animations that scale it.
    template <class F>
    F* FrameTemplate(const std::string& name, bool animated = false) {
        Object* root = Templates::Create(name);
        RectTransform::Of(root)->Stretch();
        root->AddComponent<Image>();
        F* frame = root->AddComponent<F>();
        if (animated) {
            // The two passes build mirrored animations: show scales from 0.5 to 1, hide from 1
            // back to 0.5. Both pairs of components sit on the same root.
            for (bool show : {true, false}) {
                auto* scale = root->AddComponent<UIScale>();
                scale->duration = 0.3f;
                scale->from = show ? Vector3{0.5f, 0.5f, 1} : Vector3::One();
                scale->to = show ? Vector3::One() : Vector3{0.5f, 0.5f, 1};
                auto* animation = root->AddComponent<UIAnimation>();
                // The scale is handed over explicitly because the root ends up with two UIScale
                // components, one for each animation.
                animation->Add(scale);
                (show ? frame->showAnimation : frame->hideAnimation) =
                    Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, animation);
            }
        }
        // The template is switched off only once it is complete. The tests rely on a created frame
        // staying inactive until it is shown.
        root->SetActive(false);
        return frame;
    }

    FrameManager* Manager(std::initializer_list<FrameBase*> templates, FrameBase* first = nullptr) {
        // The batch lasts until the function returns, so the templates, the first frame and both
        // listeners are in place by then. Without it the manager could wake with an empty list and
        // a null firstFrame.
        ActivationBatch batch;  // set up before it wakes
        Object* o = Child("frames", FillParent());
        auto* manager = o->AddComponent<FrameManager>();
        for (FrameBase* t : templates)
            manager->lstFrameCollectes.emplace_back(t);
        manager->firstFrame = first;
        manager->CallbackPush.AddListener(Note("push"));
        manager->CallbackHide.AddListener(Note("hide"));
        return manager;
    }
};

TEST_F(FrameTest, PushCreatesAFrameOnceAndReusesIt) {
    FrameManager* m = Manager({FrameTemplate<FrameA>("A"), FrameTemplate<FrameB>("B")});
    int options = 0;
    // Starts as true, so the check below also fails if the callback never runs.
    bool activeWhenConfigured = true;
    FrameA* a = m->Push<FrameA>([&](FrameA* f) {
        ++options;
        activeWhenConfigured = f->gameObject()->activeSelf();
    });
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(activeWhenConfigured) << "configured before it opens";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->uiManager.Get(), m);
    EXPECT_EQ(a->transform().parent(), &m->transform()) << "the manager's object is the root";

    // Push and GetFrame both find the frame made above, so three requests leave one entry in
    // lstFrameReleases and one child under the manager.
    EXPECT_EQ(m->Push<FrameA>(), a);
    EXPECT_EQ(m->GetFrame<FrameA>(), a);
    EXPECT_EQ(options, 1);
    EXPECT_EQ(m->lstFrameReleases.size(), 1u);
    EXPECT_EQ(m->transform().childCount(), 1);

    // No template of the type: nothing at all.
    EXPECT_EQ(m->Push<FrameC>([&](FrameC*) { ++options; }), nullptr);
    // With no frame to configure, the callback is not run and the count stays at 1.
    EXPECT_EQ(options, 1);
    EXPECT_EQ(m->lstFrameReleases.size(), 1u);
}

TEST_F(FrameTest, ASubclassMatchesItsBaseType) {
    // The FrameB template comes first, so the lookup has to pass over a template that does not
    // match before it reaches FrameA2.
    FrameManager* m = Manager({FrameTemplate<FrameB>("B"), FrameTemplate<FrameA2>("A2")});
    FrameA* a = m->GetFrame<FrameA>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(dynamic_cast<FrameA2*>(a), nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "GetFrame creates without showing";
    // The instance made through the base type also serves a request for its exact type, so no
    // second copy appears.
    EXPECT_EQ(m->GetFrame<FrameA2>(), a);
}

TEST_F(FrameTest, ShowRunsItsCallbackAtOnceThenCallbackPush) {
    FrameManager* m = Manager({FrameTemplate<FrameA>("A", true)});
    FrameA* a = m->GetFrame<FrameA>();
    float scaleInCallback = 0;
    a->Show([&] {
        events_.push_back("cb");
        scaleInCallback = a->transform().localScale.x;
    });
    EXPECT_EQ(events_, (std::vector<std::string>{"cb", "push"}));
    // Show applies the animation's start value, 0.5, before it runs the callback. No time has been
    // advanced yet, so both events arrive within the call itself.
    EXPECT_NEAR(scaleInCallback, 0.5f, 1e-5f) << "the open animation has only begun";
    // 0.4 s is longer than the 0.3 s animation. The event count must still be 2 afterwards, as the
    // end of the animation reports nothing more.
    h_.RunFor(0.4);
    EXPECT_NEAR(a->transform().localScale.x, 1, 1e-5f);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(FrameTest, HideDeactivatesBeforeItsCallbackThenCallbackHide) {
    FrameManager* m = Manager({FrameTemplate<FrameA>("A", true)});
    FrameA* a = m->Push<FrameA>();
    h_.RunFor(0.4);
    // The instant pass leaves the frame hidden, and the Show at the top of the loop opens it again
    // for the animated pass.
    for (bool instant : {true, false}) {
        SCOPED_TRACE(instant ? "instant" : "animated");
        a->Show(nullptr);
        // Drops the "push" that Show has just noted, so only the events of Hide are compared.
        events_.clear();
        bool activeInCallback = true;
        a->Hide(
            [&] {
                activeInCallback = a->gameObject()->activeSelf();
                events_.push_back("cb");
            },
            instant);
        if (!instant) {
            EXPECT_TRUE(a->gameObject()->activeSelf()) << "closing";
            EXPECT_TRUE(events_.empty());
            // Half of the 0.3 s hide animation: the scale has left 1 but the frame is still
            // active. The next 0.25 s bring the total to 0.4 s, past the end.
            h_.RunFor(0.15);
            EXPECT_LT(a->transform().localScale.x, 1);
            h_.RunFor(0.25);
        }
        EXPECT_FALSE(a->gameObject()->activeSelf());
        EXPECT_FALSE(activeInCallback);
        EXPECT_EQ(events_, (std::vector<std::string>{"cb", "hide"}));
    }
}

TEST_F(FrameTest, ShowingCancelsARunningHide) {
    FrameManager* m = Manager({FrameTemplate<FrameA>("A", true)});
    FrameA* a = m->Push<FrameA>();
    h_.RunFor(0.4);
    int hidden = 0;
    a->Hide([&hidden] { ++hidden; });
    h_.RunFor(0.1);
    a->Show(nullptr);
    // Long enough for both the 0.2 s that were left of the hide and the whole 0.3 s show. A hide
    // that was still running would have deactivated the frame and raised `hidden` to 1.
    h_.RunFor(0.5);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_NEAR(a->transform().localScale.x, 1, 1e-5f);
    EXPECT_EQ(hidden, 0);
}

TEST_F(FrameTest, TheLastShownFrameDrawsOnTopWheneverItWasMade) {
    FrameManager* m = Manager({FrameTemplate<FrameA>("A"), FrameTemplate<FrameB>("B")});
    EXPECT_EQ(m->TopFrame(), nullptr);
    FrameA* a = m->Push<FrameA>();
    FrameB* b = m->Push<FrameB>();
    EXPECT_EQ(m->TopFrame(), b);
    b->Hide(nullptr, true);
    EXPECT_EQ(m->TopFrame(), a);

    // Shown again while a frame made later is open, A comes over it; so does any frame
    // shown, by each way of showing.
    m->Push<FrameB>();
    m->Push<FrameA>();
    EXPECT_EQ(m->TopFrame(), a);
    EXPECT_GT(a->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
    b->Show(nullptr);
    EXPECT_EQ(m->TopFrame(), b);
    EXPECT_GT(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex());
    EXPECT_EQ(m->PushByName("A"), a);
    EXPECT_EQ(m->TopFrame(), a);
    EXPECT_GT(a->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
}

TEST_F(FrameTest, TheFirstFrameIsCreatedAndShownWithTheManager) {
    // No templates are collected here, so the frame found below can only come from firstFrame.
    FrameManager* m = Manager({}, FrameTemplate<FrameA>("A"));
    h_.RunFrames(1);
    ASSERT_EQ(m->lstFrameReleases.size(), 1u);
    FrameBase* first = m->TopFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<FrameA*>(first), nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(FrameManager::Instance(), m) << "found by the first lookup";
}

TEST_F(FrameTest, TemplatesAreAddedByName) {
    Templates::Register("Named A", FrameTemplate<FrameA>("Named A")->gameObject());
    // The manager starts without templates, so the final Push succeeds only because the name was
    // resolved and its template added.
    FrameManager* m = Manager({});
    EXPECT_TRUE(m->AddFrameTemplate("Named A"));
    // Capture begins after the successful call, leaving only the failed lookup to log. That lookup
    // returns false and adds nothing.
    LogCapture log;
    EXPECT_FALSE(m->AddFrameTemplate("Nowhere"));
    EXPECT_TRUE(log.Contains("No frame template named 'Nowhere'"));
    EXPECT_NE(m->Push<FrameA>(), nullptr);
}

TEST_F(FrameTest, TheCloseButtonHidesItsFrameAndAsksForAnInterstitial) {
    // Created before the tap, so that the close button finds an advertising manager to ask.
    Child("ads")->AddComponent<GameAds>();
    FrameA* templ = FrameTemplate<FrameA>("A");
    // The button is part of the template before the push, so each created frame gets its own copy.
    // The tap below therefore looks up "Close" under `a` and does not use this pointer.
    Object* close = templ->gameObject()->CreateChild("Close");
    RectTransform::Of(close)->SetSizeDelta({100, 100});
    close->AddComponent<Image>();
    close->AddComponent<Button>();
    close->AddComponent<ButtonClose>();
    FrameManager* m = Manager({templ});
    FrameA* a = m->Push<FrameA>();
    // Removes the "push" from opening the frame, leaving "hide" as the only event expected from
    // the tap.
    events_.clear();
    LogCapture log;
    Tap(CenterOf(a->transform().Find("Close")->gameObject()->GetComponent<RectTransform>()));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(events_, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(log.Contains("could not be found")) << "the advertising manager was there";

    // Outside a frame it does nothing, and asks for no advertisement either.
    Object* loose = Child("loose button", At({300, 300}, {100, 100}));
    loose->AddComponent<Image>();
    loose->AddComponent<Button>();
    auto* button = loose->AddComponent<ButtonClose>();
    EXPECT_EQ(button->frame.Get(), nullptr);
    log.Clear();
    // The handler is called directly, with a null frame: it must return without hiding or logging
    // anything.
    button->OnClickClose();
    EXPECT_TRUE(log.lines().empty());
}

// ---- the frame stack's back buttons ----

enum class Trigger { BackButton, BackKey, HideButton };

// One row of the table: `interactable` is set on the frame's CanvasGroup, not on the button, and
// `hides` is the expected result.
struct BackCase {
    const char* name;
    Trigger trigger;
    bool interactable;
    bool hides;
};

TEST_F(FrameTest, BackButtonsActOnTheTopFrameOfTheStack) {
    using Vesko::Engine::UI::Frame;
    using Vesko::Engine::UI::HUD;
    const BackCase cases[] = {
        {"back button", Trigger::BackButton, true, true},
        {"back button, not interactable", Trigger::BackButton, false, false},
        {"back key", Trigger::BackKey, true, true},
        {"back key, not interactable", Trigger::BackKey, false, false},
        {"hide button", Trigger::HideButton, true, true},
    };
    auto* hud = Child("hud")->AddComponent<HUD>();
    // The key handler and the back button are shared by all cases and lie outside the frames, so a
    // frame's CanvasGroup does not cover them. The refusal has to come from the frame on top of
    // the stack.
    Child("back key")->AddComponent<ButtonBackPhysic>();
    Object* back = Child("back", At({-300, -700}, {100, 100}));
    back->AddComponent<Image>();
    back->AddComponent<Button>();
    back->AddComponent<ButtonBack>();
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object* o = Child("frame", FillParent());
        o->AddComponent<CanvasGroup>()->interactable = c.interactable;
        auto* frame = o->AddComponent<Frame>();
        Object* hide = Child(o, "hide", At({300, -700}, {100, 100}));
        hide->AddComponent<Image>();
        hide->AddComponent<Button>();
        hide->AddComponent<ButtonHide>();
        // Initialize ties the frame to the HUD and must come before Show, which puts it on that
        // HUD's stack.
        frame->Initialize(hud);
        frame->Show(nullptr);
        h_.RunFrames(1);
        ASSERT_EQ(hud->Peek(), frame);

        switch (c.trigger) {
            case Trigger::BackButton:
                back->GetComponent<Button>()->Press();
                break;
            case Trigger::BackKey:
                // The key goes through the input driver, so frames have to run before its effect
                // can be seen. Press above acts within the call.
                Pointer().Key(KeyCode::Escape);
                h_.RunFrames(2);
                break;
            case Trigger::HideButton:
                Tap(CenterOf(hide->GetComponent<RectTransform>()));
                break;
        }
        EXPECT_EQ(!o->activeSelf(), c.hides);
        EXPECT_EQ(hud->Count(), c.hides ? 0 : 1);
        if (!c.hides) {
            // Back would be refused again while the group is not interactable, and the leftover
            // frame would spoil the next case's count of 0 or 1.
            o->GetComponent<CanvasGroup>()->interactable = true;
            frame->Back();  // clear the stack for the next case
        }
        Object::Destroy(o);
        h_.RunFrames(1);
    }
}

TEST_F(FrameTest, WithoutAFrameStackTheBackButtonsDoNothing) {
    LogCapture log;
    Child("back key")->AddComponent<ButtonBackPhysic>();
    Object* back = Child("back");
    back->AddComponent<Image>();
    back->AddComponent<Button>();
    back->AddComponent<ButtonBack>();
    // Gives the components a frame to start up before they are triggered, with no HUD in the
    // scene.
    h_.RunFrames(1);
    back->GetComponent<Button>()->Press();
    Pointer().Key(KeyCode::Escape);
    h_.RunFrames(2);
    EXPECT_TRUE(log.lines().empty()) << "no lookup error: the stack is tested, not searched";
}

TEST_F(FrameTest, AFrameUnderAnotherCannotBeHidden) {
    using Vesko::Engine::UI::Frame;
    using Vesko::Engine::UI::HUD;
    auto* hud = Child("hud")->AddComponent<HUD>();
    auto* lower = Child("lower")->AddComponent<Frame>();
    auto* upper = Child("upper")->AddComponent<Frame>();
    // Shown in this order, `upper` ends on top and `lower` is paused beneath it.
    for (Frame* f : {lower, upper}) {
        f->Initialize(hud);
        f->Show(nullptr);
    }
    EXPECT_TRUE(lower->Paused());
    // Refused because `lower` is not on top: it stays active and the count stays at 2.
    lower->Back();
    EXPECT_TRUE(lower->gameObject()->activeSelf());
    EXPECT_EQ(hud->Count(), 2);
    upper->Back();
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_FALSE(lower->Paused()) << "uncovered, it resumes";
    EXPECT_EQ(hud->Peek(), lower);
}

// ---- the back key on the game's frames ----

TEST_F(FrameTest, TheBackKeyPressesTheCloseButtonOfTheTopGameFrameOnly) {
    Child("ads")->AddComponent<GameAds>();  // the close button asks it for an interstitial
    // A popup with a close button (which hides it), a screen without one, and a popup whose
    // close button is hidden (a reward not yet taken, say).
    auto withClose = [this](FrameBase* templ, bool shown) {
        Object* close = templ->gameObject()->CreateChild(std::string(FrameBase::CLOSE_BUTTON_NAME));
        close->AddComponent<Image>();
        close->AddComponent<Button>();
        close->AddComponent<ButtonClose>();
        close->SetActive(shown);
        return templ;
    };
    FrameManager* m =
        Manager({FrameTemplate<FrameA>("Home"), withClose(FrameTemplate<FrameB>("Shop"), true),
                 withClose(FrameTemplate<FrameC>("Prize"), false)});
    Object* keys = Child("keys");
    ButtonBack::AddBackKey(keys);
    ButtonBack::AddBackKey(keys);  // a second call adds no second stack or key
    h_.RunFrames(1);
    auto backKey = [this] {
        Pointer().Key(KeyCode::Escape);
        h_.RunFrames(2);
    };
    FrameA* home = m->Push<FrameA>();
    FrameB* shop = m->Push<FrameB>();
    events_.clear();

    backKey();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_EQ(events_, (std::vector<std::string>{"hide"})) << "through its close button";
    backKey();
    EXPECT_TRUE(home->gameObject()->activeSelf()) << "a screen without a close button stays";

    // The shop opened again, then the prize over it: the key goes to the prize, whose close
    // button is hidden: nothing closes.
    m->Push<FrameB>();
    FrameC* prize = m->Push<FrameC>();
    events_.clear();
    backKey();
    EXPECT_TRUE(prize->gameObject()->activeSelf());
    EXPECT_TRUE(shop->gameObject()->activeSelf()) << "under the prize, out of the key's reach";
    EXPECT_TRUE(events_.empty());

    // While a frame of the frame stack is open, the key is that frame's.
    auto* stackFrame = Child("stack frame")->AddComponent<Vesko::Engine::UI::Frame>();
    stackFrame->Initialize(SceneLookup::Find<Vesko::Engine::UI::HUD>());
    stackFrame->Show(nullptr);
    prize->transform().Find("Close")->gameObject()->SetActive(true);
    backKey();
    EXPECT_FALSE(stackFrame->gameObject()->activeSelf());
    EXPECT_TRUE(prize->gameObject()->activeSelf());
    backKey();
    EXPECT_FALSE(prize->gameObject()->activeSelf());

    // Under a full-screen ad nothing closes; once the ad may be closed, the key closes it.
    struct ShownAd : IHouseAdView {  // waits for the player's "X", as the drawn ad does
        void OpenFullScreen(const HouseAdScreen&) override {}
        void UpdateFullScreen(const HouseAdScreen&) override {}
        void CloseFullScreen() override {}
        void ShowBanner(Color) override {}
        void HideBanner() override {}
        bool IsInteractive() const override { return true; }
    };
    HouseAdPlayer::Current().UseView(std::make_unique<ShownAd>());
    m->Push<FrameB>();
    HouseAdShow ad;
    ad.closableAfterSeconds = 2;
    ASSERT_TRUE(HouseAdPlayer::Current().Play(std::move(ad)));
    backKey();
    EXPECT_TRUE(HouseAdPlayer::Current().IsShowing());
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    h_.RunFor(2.1);
    backKey();
    EXPECT_FALSE(HouseAdPlayer::Current().IsShowing());
    EXPECT_TRUE(shop->gameObject()->activeSelf()) << "one key, the ad only";
    backKey();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
}

// ---- the cut-out dimming layer ----

TEST_F(FrameTest, CutOutImageDimsEverythingButTheMaskedHole) {
    ImageAt(canvas_, "background", FillParent(), Color::White());
    // The hole: 200 x 200 units at the centre, pixels 220..320 across and 430..530 up.
    RectTransform* hole = Element(canvas_, "hole", At({0, 0}, {200, 200}));
    hole->gameObject()->AddComponent<Image>();
    // The mask still cuts the hole, but its own image is not drawn over the white background.
    hole->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // A child of the hole, centred on it and as large as the 1080 x 1920 canvas, so it reaches the
    // whole screen although its parent is only 200 units wide.
    RectTransform* dimRect = Element(hole, "dim", At({0, 0}, {1080, 1920}));
    auto* dim = dimRect->gameObject()->AddComponent<CustoutMaskUI>();
    dim->color = Color::Black();
    h_.RunFrames(1);
    FrameCapture shot = RenderSystem::Get().Capture();
    ASSERT_FALSE(shot.empty());
    // The picture has one pixel for two units, so the centre is (270, 480). The next two points
    // lie outside the hole on one axis each: x 100 is left of 220, and y 800 is above 530.
    EXPECT_TRUE(shot.IsNear(270, 480, Color::White())) << "inside the hole";
    EXPECT_TRUE(shot.IsNear(100, 480, Color::Black())) << "dimmed outside, beyond the mask";
    EXPECT_TRUE(shot.IsNear(270, 800, Color::Black()));
}

}  // namespace
}  // namespace ui_test
