#pragma once
// CollectionItem: one flying reward icon. It pops up at its start point, waits, then flies to
// a counter (or to a point) with a small pull back before it speeds in, and goes back to its
// controller's pool on arrival. All its timing is on the real-time clock, so a reward lands
// while the game is slowed or paused.

#include <functional>
#include <string>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/screen/Image.h"
#include "ui/common/RunningTween.h"

class CollectionController;
class CollectionPack;

class CollectionItem : public platform::Cloneable<CollectionItem> {
public:
    static constexpr float POP_TIME = 0.2f;  // seconds to grow from nothing to full size

    platform::ChildRef<platform::Image> img{""};
    float timeTarget = 0.6f;  // seconds of the flight itself
    std::string audioClip;    // pop sound
    platform::Ref<CollectionController> controller;

    void Init(CollectionController* owner);
    void Show(const platform::Sprite& sprite);
    // To a counter: after `timeDelay` it grows to `scale` and pops, waits `timeDelay` again,
    // flies to `packItem`; on arrival the counter pulses and then `callback` runs.
    void Move(platform::Vector3 startPosition, CollectionPack* packItem, float timeDelay,
              std::function<void()> callback, float scale);
    // To a point: grows to `size`, pops, flies to `endPosition`, pulses itself, then
    // `callback` runs.
    void Move(platform::Vector3 startPosition, platform::Vector3 endPosition,
              std::function<void()> callback, float size);

    bool InFlight() const { return tween.IsActive(); }
    // Ends the flight where it is: the icon goes back to the pool and what it carries is
    // delivered now. Nothing happens when it is not flying.
    void Land();

    // One icon on the screen: an image, drawn over everything else of its canvas.
    static platform::Object* BuildTemplate();

    void OnDisable() override;

private:
    void Place(platform::Vector3 startPosition);
    // Hides the icon and hands it back to the pool.
    void Retire();
    // The callback this flight owes, taken out so it can run only once.
    std::function<void()> TakeCallback();

    Vesko::Engine::UI::RunningTween tween;
    std::function<void()> owed;
};
