/*
 * Turns a touch going down into a button's click at once, without waiting for the release, by
 * probing the finger's world point on one layer mask.
 */
#include "meta/castle/OnClickButtonInGame.h"

#include "level/HeroTourch.h"
#include "level/LevelServices.h"
#include "meta/castle/ButtonInGame.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void OnClickButtonInGame::Update() {
    // A full-screen ad lies over the castle: its touches are the ad's.
    if (!platform::Input::GetMouseButtonDown() || LevelServices::FullscreenAdShowing()) return;
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint(HeroTourch::FingerPoint(), layer);
    if (!hit) return;
    // Looked up on the collider's own object, so button and collider must share one.
    if (auto* button = hit->gameObject()->GetComponent<ButtonInGame>())
        button->eventOnClick.Invoke();
}
