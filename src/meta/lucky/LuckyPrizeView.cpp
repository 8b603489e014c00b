/*
 * Runs two independent tweens on one card, one for its position and one for the scale of its
 * cover, and stops the running one before starting its successor. A tap does not open the card
 * here: it hands the card to the frame, and SetOpen does the uncovering. Reset skips both
 * animations and leaves the card in the open state, so a later SetOpen(false) has something to
 * cover.
 */
#include "meta/lucky/LuckyPrizeView.h"

#include "foundation/utilities/Extentions.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ButtonWiring.h"

namespace {
// Model returns a reference, so its fallback has to outlive the call; a temporary would dangle.
const ItemStack NO_PRIZE;
}

void LuckyPrizeView::Awake() {
    ScreenKit::OnClick(this, btnClick, &LuckyPrizeView::OnClick);
    // The home place is read once, from where the card stands on waking. placeKept records this,
    // so a Reset before Awake does not send the card to an orgPosition that was not yet read.
    orgPosition = transform().localPosition;
    placeKept = true;
}

void LuckyPrizeView::Init(LuckyPrizeFrame* frame) {
    lpFrame = frame;
}

void LuckyPrizeView::Show(const ItemStack& stack) {
    if (ItemStackView* label = itemStackView.Get(this)) label->Show(stack);
}

const ItemStack& LuckyPrizeView::Model() const {
    ItemStackView* label = itemStackView.Get(this);
    return label ? label->Model() : NO_PRIZE;
}

void LuckyPrizeView::OnClick() {
    LuckyPrizeFrame* frame = lpFrame.Get();
    if (!frame || !CanGetReward() || isOpen) return;
    frame->HalderReward(this);
}

void LuckyPrizeView::Move(bool On, std::function<void()> callback) {
    Extentions::CheckKillTween(tweenMove, false);
    platform::Vector3 to = On ? orgPosition : platform::Vector3(0, 0, 0);
    tweenMove = platform::Tweens::LocalMove(transform(), to, MOVE_TIME)
                    .SetEase(platform::Ease::OutQuad)
                    .OnComplete([callback = std::move(callback)] {
                        if (callback) callback();
                    });
}

void LuckyPrizeView::SetOpen(bool open, std::function<void()> callback) {
    if (open == isOpen) return;
    Extentions::CheckKillTween(tweenOpen, false);
    // Set before the tween runs: isOpen tells where the cover is heading, not that it has arrived.
    // A second tap during the half second of uncovering is therefore dropped by OnClick.
    isOpen = open;
    platform::Transform* cover = lockObj.Get(this);
    // With no cover to animate, the callback runs inside this call instead of after COVER_TIME.
    if (!cover) {
        if (callback) callback();
        return;
    }
    tweenOpen = platform::Tweens::Scale(*cover, open ? 0.0f : 1.0f, COVER_TIME)
                    .SetEase(platform::Ease::OutBack)
                    .OnComplete([callback = std::move(callback)] {
                        if (callback) callback();
                    });
}

void LuckyPrizeView::Reset() {
    Extentions::CheckKillTween(tweenOpen, false);
    Extentions::CheckKillTween(tweenMove, false);
    isOpen = true;
    if (platform::Transform* cover = lockObj.Get(this))
        cover->localScale = platform::Vector3(0, 0, 0);
    if (placeKept) transform().localPosition = orgPosition;
    SetDisable(false);
}

void LuckyPrizeView::SetDisable(bool disable) {
    if (platform::Object* block = objDisable.Get(this)) block->SetActive(disable);
}

bool LuckyPrizeView::CanGetReward() const {
    platform::Object* block = objDisable.Get(this);
    return !block || !block->activeSelf();
}

void LuckyPrizeView::OnDisable() {
    Extentions::CheckKillTween(tweenOpen, false);
    Extentions::CheckKillTween(tweenMove, false);
}

void LuckyPrizeView::OnDestroy() {
    OnDisable();
}
