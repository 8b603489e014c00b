#pragma once
// SpinNotify: the badge on the home screen's wheel button, lit while the free spin is there.
// It looks before its first frame and then follows SpinChange: lit when a new free spin came,
// dark when one was used.

#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SpinNotify : public platform::Cloneable<SpinNotify> {
public:
    platform::ChildRef<platform::Object> disPlay{"Badge"};

    // Puts the badge on a button of the home screen.
    static SpinNotify* AddTo(platform::Object* button);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpinChange(Tarvo::Base::Events::EventKey::SpinChange e);
    void Light(bool on);
};
