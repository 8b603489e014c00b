#pragma once
// LuckyPrizeView: one card of the lucky prize. It shows a prize, can be covered (its back
// grows over it) and uncovered, gathered to the middle and dealt back to its place. A tap on a
// covered card that is not blocked opens it through the frame.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/common/RunningTween.h"
#include "ui/widgets/ItemStackView.h"

class LuckyPrizeFrame;

class LuckyPrizeView : public platform::Cloneable<LuckyPrizeView> {
public:
    static constexpr float COVER_TIME = 0.5f;  // seconds to cover or uncover
    static constexpr float MOVE_TIME = 1;      // seconds to gather or deal

    platform::ChildRef<ItemStackView> itemStackView{"Prize"};
    platform::ChildRef<platform::Object> objDisable{"Block"};
    platform::ChildRef<platform::Transform> lockObj{"Cover"};  // scale 0 uncovered, 1 covered
    float timeFlat = 0.2f;
    bool isOpen = false;
    platform::ChildRef<platform::Button> btnClick{""};
    platform::Ref<LuckyPrizeFrame> lpFrame;
    platform::Vector3 orgPosition;

    void Init(LuckyPrizeFrame* frame);
    void Show(const ItemStack& stack);
    void OnClick();
    // To its place (true) or the middle (false) in MOVE_TIME; then `callback`.
    void Move(bool On, std::function<void()> callback);
    // Uncovers (true) or covers (false) in COVER_TIME, then `callback`; nothing when it is so.
    void SetOpen(bool open, std::function<void()> callback);
    // Uncovered at once, in its place, not blocked: how each showing begins.
    void Reset();
    void SetDisable(bool disable);
    bool CanGetReward() const;
    const ItemStack& Model() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vesko::Engine::UI::RunningTween tweenMove;
    Vesko::Engine::UI::RunningTween tweenOpen;
    bool placeKept = false;
};
