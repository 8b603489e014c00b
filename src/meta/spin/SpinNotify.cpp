/*
 * Lights or darkens a button's badge from two sources: the saved timer, read in Start, and
 * SpinChange events, heard between OnEnable and OnDisable.
 */
#include "meta/spin/SpinNotify.h"

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardScreenLook.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

SpinNotify* SpinNotify::AddTo(platform::Object* button) {
    RewardScreenLook::AddBadge(button);
    return button->AddComponent<SpinNotify>();
}

void SpinNotify::Start() {
    DataManager* data = SceneLookup::Find<DataManager>();
    // Dark when no DataManager is found. A countdown started at 12:00:00 lasts 1800 seconds, so
    // CanGetFree turns true at 12:30:00.
    Light(data && data->PlayerData().SpinSave.CanGetFree());
}

void SpinNotify::OnEnable() {
    EventDispatcher::AddListener<EventKey::SpinChange>(this, &SpinNotify::OnSpinChange);
}

void SpinNotify::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::SpinChange>(this, &SpinNotify::OnSpinChange);
}

void SpinNotify::OnSpinChange(EventKey::SpinChange e) {
    Light(e.GetNew);
}

void SpinNotify::Light(bool on) {
    if (platform::Object* badge = disPlay.Get(this)) badge->SetActive(on);
}
