// The frame stack: pushing from the factories, pause and resume, recycling, the back key on
// the top frame only, the drawing order, frames shown one after another, the animated frame
// kinds, collections of views and the canvas scaler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Templates.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"
#include "ui/animator/UIStateAnimator.h"
#include "ui/frame_stack/AnimatedFrame.h"
#include "ui/frame_stack/AutoCanvasScaler.h"
#include "ui/frame_stack/CollectionView.h"
#include "ui/frame_stack/FrameOrder.h"
#include "ui/frame_stack/FrameStacker.h"
#include "ui/frame_stack/HUD.h"
#include "ui/frame_stack/ResourceFrameFactory.h"
#include "ui/frame_stack/TemplateFrameFactory.h"
#include "ui/frame_stack/TweenFrame.h"
#include "ui/frame_stack/View.h"
#include "ui/frames/ButtonBackPhysic.h"
#include "ui/transitions/UIAnimation.h"
#include "ui/transitions/UIScale.h"

namespace ui_test {
namespace {

using namespace Vesko::Engine::UI;

// Frames that note their pauses and resumes.
class Popup : public Cloneable<Popup, Frame> {
public:
    int pauses = 0;
    int resumes = 0;

protected:
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }
};
class PopupA : public Cloneable<PopupA, Popup> {};
class PopupB : public Cloneable<PopupB, Popup> {};
class PopupC : public Cloneable<PopupC, Popup> {};
class PopupD : public Cloneable<PopupD, Popup> {};
class PopupA2 : public Cloneable<PopupA2, PopupA> {};
class Missing : public Cloneable<Missing, Popup> {};

class FrameStackTest : public UiFixture {
protected:
    // An inactive frame template of type F, with a canvas of its own.
    template <class F>
    static F* PopupTemplate(const std::string& name) {
        Object* root = Templates::Create(name);
        RectTransform::Of(root)->Stretch();
        Object* canvas = root->CreateChild("Canvas");
        canvas->AddComponent<Canvas>()->overrideSorting = true;
        F* frame = root->AddComponent<F>();
        root->SetActive(false);
        return frame;
    }

    // A HUD on the canvas, its frames made from the four popup templates.
    HUD* Stack(bool withOrder = false) {
        ActivationBatch batch;
        Object* o = Child("hud", FillParent());
        auto* factory = o->AddComponent<TemplateFrameFactory>();
        factory->templates = {PopupTemplate<PopupA>("A"), PopupTemplate<PopupB>("B"),
                              PopupTemplate<PopupC>("C"), PopupTemplate<PopupD>("D")};
        auto* hud = o->AddComponent<HUD>();
        hud->factory = factory;
        if (withOrder) o->AddComponent<FrameOrder>();
        factory_ = factory;
        return hud;
    }

    FrameFactory* factory_ = nullptr;
};

TEST_F(FrameStackTest, ACoveredFramePausesAndAHiddenOneIsRecycledForTheNextPush) {
    HUD* hud = Stack();
    std::vector<std::string> shown, hidden;
    hud->OnShowed().AddListener([&](Frame* f) { shown.push_back(f->gameObject()->name); });
    hud->OnHidden().AddListener([&](Frame* f) { hidden.push_back(f->gameObject()->name); });

    bool configuredBeforeShow = false;
    PopupA* a = hud->Push<PopupA>([&](PopupA* f) { configuredBeforeShow = !f->Showed(); });
    PopupB* b = hud->Push<PopupB>(nullptr, Note("b shown"));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(configuredBeforeShow);
    EXPECT_EQ(a->transform().parent(), &hud->transform()) << "the HUD's object is the root";
    EXPECT_EQ(events_, (std::vector<std::string>{"b shown"}));
    EXPECT_TRUE(a->Paused());
    EXPECT_EQ(a->pauses, 1);
    EXPECT_EQ(hud->Peek(), b);
    EXPECT_EQ(hud->Count(), 2);

    EXPECT_EQ(hud->Pop(Note("b hidden")), b);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(a->Paused());
    EXPECT_EQ(a->resumes, 1);
    EXPECT_TRUE(factory_->ContainsCollected(b));
    EXPECT_FALSE(factory_->ContainsReleased(b));
    EXPECT_TRUE(factory_->ContainsReleased(a));

    // Pushed again, B is the recycled one, not a new copy.
    const int children = hud->transform().childCount();
    EXPECT_EQ(hud->Push<PopupB>(), b);
    EXPECT_EQ(hud->transform().childCount(), children);
    EXPECT_FALSE(factory_->ContainsCollected(b));
    EXPECT_TRUE(b->gameObject()->activeSelf());

    // Showing a shown frame again changes nothing.
    b->Show(Note("again"));
    EXPECT_EQ(hud->Count(), 2);

    // No template of the type: nothing at all; a subclass template serves its base type.
    EXPECT_EQ(hud->Push<Missing>(), nullptr);
    EXPECT_EQ(hud->Count(), 2);
    EXPECT_EQ(events_, (std::vector<std::string>{"b shown", "b hidden"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"B"}));
}

TEST_F(FrameStackTest, ASubclassTemplateServesItsBaseTypeAndARecycledFrameComesFirst) {
    ActivationBatch batch;
    Object* o = Child("hud", FillParent());
    auto* factory = o->AddComponent<TemplateFrameFactory>();
    factory->templates = {PopupTemplate<PopupB>("B"), PopupTemplate<PopupA2>("A2")};
    auto* hud = o->AddComponent<HUD>();
    hud->factory = factory;
    PopupA* a = hud->Push<PopupA>();
    ASSERT_NE(dynamic_cast<PopupA2*>(a), nullptr);
    hud->Pop();
    EXPECT_EQ(hud->Push<PopupA2>(), a) << "the recycled subclass frame";
}

TEST_F(FrameStackTest, TheBackKeyClosesOnlyTheTopFrame) {
    HUD* hud = Stack();
    Child("back key")->AddComponent<ButtonBackPhysic>();
    Frame* a = hud->Push<PopupA>();
    Frame* b = hud->Push<PopupB>();
    Frame* c = hud->Push<PopupC>();

    // Back on a covered frame, or hiding it, does nothing.
    a->Back();
    b->Hide(Note("b hidden"));
    EXPECT_EQ(hud->Count(), 3);
    EXPECT_TRUE(a->gameObject()->activeSelf() && b->gameObject()->activeSelf());

    Pointer().Key(KeyCode::Escape);
    h_.RunFrames(2);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf()) << "one key, one frame";
    EXPECT_EQ(hud->Peek(), b);
    EXPECT_FALSE(b->Paused());
    EXPECT_TRUE(a->Paused());
    EXPECT_TRUE(events_.empty()) << "the refused hide left no callback behind";

    // A frame that is not interactable (opening, say) ignores the key.
    b->SetInteractable(false);
    Object* bCanvas = b->transform().Find("Canvas")->gameObject();
    bCanvas->AddComponent<CanvasGroup>()->interactable = false;
    Pointer().Key(KeyCode::Escape);
    h_.RunFrames(2);
    EXPECT_EQ(hud->Peek(), b);
}

TEST_F(FrameStackTest, ClearHidesEveryFrameOnTheStack) {
    HUD* hud = Stack();
    std::vector<Frame*> frames = {hud->Push<PopupA>(), hud->Push<PopupB>(), hud->Push<PopupC>(),
                                  hud->Push<PopupD>()};
    hud->Clear();
    EXPECT_EQ(hud->Count(), 0);
    EXPECT_EQ(hud->Peek(), nullptr);
    EXPECT_EQ(hud->Pop(), nullptr);
    for (Frame* f : frames) {
        EXPECT_FALSE(f->gameObject()->activeSelf());
        EXPECT_TRUE(factory_->ContainsCollected(f));
    }
    EXPECT_EQ(factory_->GetAllCollected().size(), 4u);
}

TEST_F(FrameStackTest, ADestroyedFrameLeavesTheStack) {
    HUD* hud = Stack();
    Frame* a = hud->Push<PopupA>();
    Frame* b = hud->Push<PopupB>();
    Object::Destroy(b->gameObject());
    h_.RunFrames(1);
    EXPECT_EQ(hud->Count(), 1);
    EXPECT_EQ(hud->Peek(), a);
    EXPECT_FALSE(a->Paused()) << "uncovered, it resumes";
    hud->Pop();
    EXPECT_EQ(hud->Count(), 0);
}

TEST_F(FrameStackTest, TheMostRecentlyShownFrameDrawsOnTop) {
    HUD* hud = Stack(true);
    // Frames already on the stack when the order starts are lined up bottom to top.
    Frame* c = hud->Push<PopupC>();
    Frame* b = hud->Push<PopupB>();
    c->transform().SetAsLastSibling();
    h_.RunFrames(1);
    EXPECT_LT(c->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
    EXPECT_LT(c->SortingOrder(), b->SortingOrder());

    Frame* a = hud->Push<PopupA>();
    EXPECT_GT(a->SortingOrder(), b->SortingOrder());
    hud->Pop();
    Frame* d = hud->Push<PopupD>();
    EXPECT_GT(d->SortingOrder(), b->SortingOrder());
    hud->Pop();
    // A, recycled, shows again over everything.
    EXPECT_EQ(hud->Push<PopupA>(), a);
    for (const auto& f : *hud)
        if (f.Get() != a) {
            EXPECT_GT(a->SortingOrder(), f->SortingOrder());
        }
}

TEST_F(FrameStackTest, TheStackerShowsEachFrameOnceThePreviousOneHasClosed) {
    HUD* hud = Stack();
    int actionsRun = 0;
    std::vector<FrameStacker::ShowAction> actions = {
        [&]() -> Frame* {
            ++actionsRun;
            return hud->Push<PopupA>();
        },
        [&]() -> Frame* {
            ++actionsRun;
            return nullptr;
        },  // nothing to show: skipped
        [&]() -> Frame* {
            ++actionsRun;
            return hud->Push<Missing>();
        },
        // The same popup twice in a row: shown again from inside its own hide.
        [&]() -> Frame* {
            ++actionsRun;
            return hud->Push<PopupA>();
        },
        [&]() -> Frame* {
            ++actionsRun;
            return hud->Push<PopupB>();
        },
    };
    auto stacker = FrameStacker::Start(Note("done"), std::move(actions));
    EXPECT_EQ(actionsRun, 1);
    Frame* a = stacker->Current();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(hud->Count(), 1);

    hud->Pop();
    EXPECT_EQ(actionsRun, 4);
    EXPECT_EQ(stacker->Current(), a) << "the recycled A, shown again";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(events_.empty());

    hud->Pop();
    ASSERT_NE(dynamic_cast<PopupB*>(stacker->Current()), nullptr);
    hud->Pop();
    EXPECT_TRUE(stacker->Done());
    EXPECT_EQ(events_, (std::vector<std::string>{"done"}));

    // With no actions it is done at once.
    events_.clear();
    EXPECT_TRUE(FrameStacker::Start(Note("empty"), {})->Done());
    EXPECT_EQ(events_, (std::vector<std::string>{"empty"}));
}

TEST_F(FrameStackTest, TheResourceFactoryLooksEachTypeUpOnceInItsFolder) {
    int built = 0;
    Templates::RegisterBuilder("Frames/PopupB", [&built] {
        ++built;
        return PopupTemplate<PopupB>("Frames/PopupB")->gameObject();
    });
    // A template whose frame is of another type does not serve.
    Templates::Register("Frames/PopupC", PopupTemplate<PopupD>("Frames/PopupC")->gameObject());
    ActivationBatch batch;
    Object* o = Child("hud", FillParent());
    auto* factory = o->AddComponent<ResourceFrameFactory>();
    factory->folder = "Frames";
    auto* hud = o->AddComponent<HUD>();
    hud->factory = factory;

    Frame* b = hud->Push<PopupB>();
    ASSERT_NE(b, nullptr);
    hud->Pop();
    EXPECT_EQ(hud->Push<PopupB>(), b);

    LogCapture log;
    EXPECT_EQ(hud->Push<PopupA>(), nullptr);
    EXPECT_EQ(hud->Push<PopupA>(), nullptr);
    EXPECT_EQ(hud->Push<PopupC>(), nullptr);
    EXPECT_EQ(log.Count("No frame template at 'Frames/PopupA'"), 1) << "looked up once";
    EXPECT_EQ(built, 1);
}

// ---- the animated frame kinds ----

// A clip child of `frame` named `name` that scales the frame from `from` to `to` in 0.3 s.
UIAnimation* ScaleClip(Object* frame, const std::string& name, float from, float to) {
    Object* clip = frame->CreateChild(name);
    auto* scale = clip->AddComponent<UIScale>();
    scale->target = {".."};
    scale->duration = 0.3f;
    scale->from = {from, from, 1};
    scale->to = {to, to, 1};
    return clip->AddComponent<UIAnimation>();
}

enum class Kind { Animated, Tween };

TEST_F(FrameStackTest, AnimatedFramesCloseWhenTheirHideHasPlayedAndAShowCancelsAHide) {
    for (Kind kind : {Kind::Animated, Kind::Tween}) {
        SCOPED_TRACE(kind == Kind::Animated ? "animator" : "tweens");
        events_.clear();
        HUD* hud = Child("hud")->AddComponent<HUD>();
        Object* o = Child("frame", FillParent());
        Frame* frame = nullptr;
        if (kind == Kind::Animated) {
            auto* animator = o->AddComponent<UIStateAnimator>();
            ScaleClip(o, "Show", 0.5f, 1);
            ScaleClip(o, "Hide", 1, 0.5f);
            animator->states = {{"Show", {"Show"}}, {"Hide", {"Hide"}}};
            frame = o->AddComponent<AnimatedFrame>();
        } else {
            auto* tween = o->AddComponent<TweenFrame>();
            ScaleClip(o, "Show", 0.5f, 1);
            ScaleClip(o, "Hide", 1, 0.5f);
            tween->showAnimation = {"Show"};
            tween->hideAnimation = {"Hide"};
            frame = tween;
        }
        frame->Initialize(hud);
        frame->Show(Note("shown"));
        h_.RunFor(0.15);
        EXPECT_TRUE(events_.empty()) << "still opening";
        h_.RunFor(0.3);
        EXPECT_EQ(events_, (std::vector<std::string>{"shown"}));
        EXPECT_NEAR(o->transform().localScale.x, 1, 1e-4f);

        frame->Hide(Note("hidden"));
        EXPECT_EQ(hud->Count(), 0) << "off the stack at once";
        h_.RunFor(0.15);
        EXPECT_TRUE(o->activeSelf()) << "still closing";
        // Shown again while closing: that hide never ends; its callback waits for the close.
        frame->Show(Note("shown again"));
        h_.RunFor(0.5);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_NEAR(o->transform().localScale.x, 1, 1e-4f);
        EXPECT_EQ(events_, (std::vector<std::string>{"shown", "shown again"}));

        frame->Hide(Note("hidden"));
        h_.RunFor(0.5);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(events_, (std::vector<std::string>{"shown", "shown again", "hidden", "hidden"}));
        Object::Destroy(hud->gameObject());
        Object::Destroy(o);
        h_.RunFrames(1);
    }
}

// ---- views ----

class NumberView : public Cloneable<NumberView, View<int>> {
public:
    int shows = 0;
    void Show() override { ++shows; }
};

TEST_F(FrameStackTest, ACollectionReusesItsViewsAndHidesTheSurplus) {
    Object* templ = Templates::Create("number view");
    NumberView* viewTemplate = templ->AddComponent<NumberView>();
    Object* list = Child("list");
    CollectionView<NumberView, int> collection(viewTemplate, &list->transform());
    int changes = 0;
    int showed = 0;
    collection.OnViewShow([&](NumberView*) { ++showed; });

    collection.SetModels(std::vector<int>{10, 11, 12, 13, 14});
    collection.Show();
    ASSERT_EQ(collection.ViewCount(), 5);
    collection.GetView(0)->OnModelChanged().AddListener([&](const int&) { ++changes; });

    const int three[] = {20, 21, 22};
    collection.SetModels(three);
    collection.Show();
    EXPECT_EQ(collection.ViewCount(), 5) << "no view made or destroyed";
    for (int i = 0; i < 5; ++i) {
        NumberView* v = collection.GetView(i);
        EXPECT_EQ(v->gameObject()->activeSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(v->Model(), 20 + i);
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(showed, 8);
    EXPECT_EQ(collection.GetView(5), nullptr);
    EXPECT_EQ(collection.GetModel(3), nullptr);

    collection.SetModels(std::vector<int>{});
    collection.Show();
    for (NumberView* v : collection.GetViews())
        EXPECT_FALSE(v->gameObject()->activeSelf());
}

// ---- the canvas scaler ----

TEST_F(FrameStackTest, TheCanvasMatchesTheHeightMoreTheWiderTheScreen) {
    struct Case {
        int width, height;
        float match;
    };
    const Case cases[] = {
        {540, 960, 0},         // portrait phone
        {1000, 1000, 0},       // square: still below the curve's start
        {1330, 1000, 0},       // 1.33, where it starts
        {1280, 720, 0.6683f},  // 16:9 landscape
        {2000, 1000, 1},       // 2:1
        {3000, 1000, 1},       // beyond: held at 1
    };
    Object* cam = h_.scene().Create("camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    AutoCanvasScaler* scaler = nullptr;
    {
        ActivationBatch batch;  // set up before it becomes active
        scaler = canvas_->gameObject()->AddComponent<AutoCanvasScaler>();
        scaler->autoScale = true;
        scaler->updateRate = 0.5f;
    }
    h_.RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        Screen::SetSize(c.width, c.height);
        h_.RunFor(0.6);
        EXPECT_NEAR(canvas_->matchWidthOrHeight, c.match, 1e-3f);
    }

    // Without autoScale it measures once each time it becomes active.
    scaler->autoScale = false;
    canvas_->gameObject()->SetActive(false);
    canvas_->gameObject()->SetActive(true);
    Screen::SetSize(540, 960);
    h_.RunFor(1.5);
    EXPECT_NEAR(canvas_->matchWidthOrHeight, 1, 1e-3f);
    canvas_->gameObject()->SetActive(false);
    canvas_->gameObject()->SetActive(true);
    EXPECT_NEAR(canvas_->matchWidthOrHeight, 0, 1e-3f);
}

}  // namespace
}  // namespace ui_test
