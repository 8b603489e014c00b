/*
 * Builds a hand and an arrow and runs them through a repeating cycle. Show stores the two points,
 * sizes the arrow and enters Loop; Loop, Slide and Arrive then hand over to one another through
 * tween callbacks until Stop or OnDestroy kills the tweens. tweenHand carries the cycle, first as
 * a delay, then as the move, then as a delay again, while tweenArrow only drives the fill. Child
 * lookups are tested before use, so a missing part is skipped.
 */
#include "meta/tutorials/PointHand.h"

#include <cmath>

#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using platform::RectTransform;
using platform::Vector3;

namespace {

constexpr float HAND_SIZE = 220;    // canvas units
constexpr float ARROW_HEIGHT = 70;  // canvas units
constexpr const char* TAP = "tap";
// The fingertip in the hand figure's box (finger up): the hand's pivot.
constexpr platform::Vector2 FINGERTIP{0.39f, 0.97f};

}  // namespace

platform::Object* PointHand::Build(platform::Object* parent) {
    RectTransform* root = RectTransform::Of(parent->CreateChild("PointHand"));
    root->Stretch();
    // The arrow first, so the hand is drawn over it. It grows from its left end.
    RectTransform* arrowRt = RectTransform::Of(root->gameObject()->CreateChild("Arrow"));
    arrowRt->SetPivot({0, 0.5f});
    arrowRt->SetSizeDelta({0, ARROW_HEIGHT});
    auto* image = arrowRt->gameObject()->AddComponent<platform::Image>();
    image->sprite = platform::Sprites::Load("sprites/ui/tutorial_arrow_long");
    // A filled image shows only the fillAmount share of its rect, so the rect can get its full
    // length at once and the growth is a change of one number: 0.5 shows the left half.
    image->type = platform::ImageType::Filled;
    image->fillMethod = platform::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 0;
    image->raycastTarget = false;  // the hero under it must still take the drag
    arrowRt->gameObject()->SetActive(false);

    RectTransform* handRt = RectTransform::Of(root->gameObject()->CreateChild("Hand"));
    handRt->SetSizeDelta({HAND_SIZE, HAND_SIZE});
    // Setting the position places the pivot, so the point passed to Show is where the fingertip
    // lands, not the middle of the box.
    handRt->SetPivot(FINGERTIP);
    RectTransform* figureRt = RectTransform::Of(handRt->gameObject()->CreateChild("Figure"));
    figureRt->Stretch();
    platform::Object* figure = figureRt->gameObject();
    auto* skeleton = figure->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonName = "tutorial_hand";
    skeleton->initialAnimation = "idle";
    figure->AddComponent<platform::SkeletonGraphic>()->sizing =
        platform::SkeletonGraphic::Sizing::Fit;
    figure->AddComponent<SpineUIBase>();
    handRt->gameObject()->SetActive(false);

    root->gameObject()->AddComponent<PointHand>();
    return root->gameObject();
}

// Works on x and y only: from (0, 0) to (3, -3) gives -45, and from (0, 0) to (-2, 0) gives 180.
float PointHand::ArrowAngle(Vector3 from, Vector3 to) {
    float dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0 && dy == 0) return 0;
    // Signed, so an arrow to a lower floor points down the way the hand goes.
    return std::atan2(dy, dx) * 180.f / 3.14159265f;
}

bool PointHand::Showing() const {
    RectTransform* h = hand.Get(this);
    return h && h->gameObject()->activeSelf();
}

void PointHand::Show(Vector3 from, Vector3 to) {
    // Ends a pointing already in progress, so its tweens cannot move the hand or fill the arrow
    // once the new points are stored.
    Stop();
    start = from;
    end = to;
    RectTransform* h = hand.Get(this);
    platform::Image* a = arrow.Get(this);
    if (h) {
        h->gameObject()->SetActive(true);
        h->transform().SetPosition(start);
    }
    if (a) a->gameObject()->SetActive(true);
    SetUpArrow();
    Loop();
}

void PointHand::Stop() {
    tweenHand.Kill();
    tweenArrow.Kill();
    if (RectTransform* h = hand.Get(this)) h->gameObject()->SetActive(false);
    if (platform::Image* a = arrow.Get(this)) a->gameObject()->SetActive(false);
    if (SpineUIBase* figure = spineHand.Get(this)) figure->Stop();
}

// Kills only the tweens; the hand and arrow are children and go with this object, so they are not
// hidden first as in Stop.
void PointHand::OnDestroy() {
    tweenHand.Kill();
    tweenArrow.Kill();
}

// The arrow spans the screen distance between the points, measured in the canvas's units.
void PointHand::SetUpArrow() {
    platform::Image* a = arrow.Get(this);
    if (!a) return;
    RectTransform* rt = RectTransform::Of(a->gameObject());
    platform::Canvas::ForceUpdateCanvases();  // a tutorial made this frame has no layout yet
    RectTransform* root = rt->rootCanvas() ? rt->rootCanvas()->rectTransform() : nullptr;
    platform::Camera* camera = platform::Camera::main();
    float length = 0;
    // Without a root canvas, a camera or a screen height the length stays 0 and no arrow is seen.
    // Otherwise pixels are scaled by canvas height over screen height: 300 pixels on a screen 960
    // high, with a canvas 1920 high, make 600 units.
    if (root && camera && platform::Screen::height() > 0) {
        Vector3 s = camera->WorldToScreen(start), e = camera->WorldToScreen(end);
        float screenDistance = std::hypot(e.x - s.x, e.y - s.y);
        length =
            root->rect().height * screenDistance / static_cast<float>(platform::Screen::height());
    }
    rt->SetSizeDelta({length, rt->sizeDelta().y});
    rt->transform().SetPosition(start);
    rt->transform().localRotation = ArrowAngle(start, end);
    a->fillAmount = 0;
}

void PointHand::SetFill(float amount) {
    if (platform::Image* a = arrow.Get(this)) a->fillAmount = amount;
}

void PointHand::Loop() {
    tweenHand.Kill();
    tweenArrow.Kill();
    if (RectTransform* h = hand.Get(this)) h->transform().SetPosition(start);
    if (SpineUIBase* figure = spineHand.Get(this)) figure->SetAnim(0, TAP, false, nullptr);
    // The callback holds a Ref and tests it, so a tween that fires after this component is gone
    // does nothing.
    platform::Ref<PointHand> self(this);
    tweenHand = platform::Tweens::DelayedCall(
        TAP_SECONDS,
        [self] {
            if (self) self->Slide();
        },
        true);
}

void PointHand::Slide() {
    if (SpineUIBase* figure = spineHand.Get(this)) figure->AnimIdle(0, true, nullptr);
    if (platform::Image* a = arrow.Get(this)) a->transform().SetPosition(start);
    platform::Ref<PointHand> self(this);
    // Both tweens are linear and last SLIDE_SECONDS, so the arrow's tip keeps up with the
    // fingertip: after 0.5 seconds the fill is 0.5 and the hand is halfway.
    tweenArrow = platform::Tweens::Float(this, 0, 1, SLIDE_SECONDS,
                                         [self](float v) {
                                             if (self) self->SetFill(v);
                                         })
                     .SetEase(platform::Ease::Linear)
                     .SetRealTime();
    RectTransform* h = hand.Get(this);
    // Arrive is reached only from the hand's move, so without a hand the arrow grows once and the
    // cycle ends.
    if (!h) return;
    tweenHand = platform::Tweens::Move(h->transform(), end, SLIDE_SECONDS)
                    .SetEase(platform::Ease::Linear)
                    .SetRealTime()
                    .OnComplete([self] {
                        if (self) self->Arrive();
                    });
}

// The arrow stays full during the second tap and is emptied just before Loop restarts. A whole
// round takes 0.5 + 1 + 0.5 = 2 seconds.
void PointHand::Arrive() {
    if (SpineUIBase* figure = spineHand.Get(this)) figure->SetAnim(0, TAP, false, nullptr);
    platform::Ref<PointHand> self(this);
    tweenHand = platform::Tweens::DelayedCall(
        TAP_SECONDS,
        [self] {
            if (!self) return;
            self->SetFill(0);
            self->Loop();
        },
        true);
}
