#pragma once
// SpinArrow: the arrow that swings over the victory screen's bar of multiplier fields, from one
// end to the other and back. Its collider meets the fields' trigger colliders; the field it
// entered last is the one it points at, and a callback tells the screen so it can show the
// reward on offer.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/ITrigger2DListener.h"
#include "ui/common/RunningTween.h"
#include "ui/widgets/ItemStackView.h"

class SpinArrow : public platform::Cloneable<SpinArrow>, public platform::ITrigger2DListener {
public:
    std::string audioSound;  // played at each field change when onSound
    bool onSound = true;
    // The swing: from -swingHalfWidth to +swingHalfWidth (canvas units, about the bar's middle)
    // and back, swingTime seconds each way.
    float swingHalfWidth = 370;
    float swingTime = 0.9f;

    void SetCallbackEnter(std::function<void()> callback) { callbackcEnter = std::move(callback); }
    // The field pointed at now; null before the arrow has entered any.
    ItemStackView* ViewCol() const { return viewCol.Get(); }

    // Starts the swing (from where it stands) or resumes it; Pause holds it on its field.
    void Play();
    void Pause();
    bool Swinging() const { return dotAnim.IsPlaying(); }

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnDisable() override;

private:
    std::function<void()> callbackcEnter;
    platform::Ref<ItemStackView> viewCol;
    Vesko::Engine::UI::RunningTween dotAnim;
};
