#pragma once
// OnSelectCastleCharacter: the finger that carries castle characters. A touch going down on a
// character picks it up (its sound, its held pose) and it follows the finger; let go over an
// open room with a free place that fits it, it drops onto that place, anywhere else it drops
// back where the drag began.

#include <string>
#include <vector>

#include "meta/castle/CastleLayers.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CastleCharacter;

class OnSelectCastleCharacter : public platform::Cloneable<OnSelectCastleCharacter> {
public:
    // ---- authored ----
    std::string musicSelect = "sounds/select";
    int layerCharacter = 1 << CastleLayers::CHARACTER;
    int layerRoom = 1 << CastleLayers::ROOM;
    // Added to the finger while dragging: the feet ride just above the fingertip, so the
    // finger hides as little of the figure as it can.
    platform::Vector3 offset{0, 0.3f, 0};
    std::vector<std::string> selectGirl{"sounds/select"};

    // ---- run time ----
    platform::Ref<CastleCharacter> character;
    platform::Vector3 pointStart;
    bool selectingGirl = false;

    CastleCharacter* Held() const { return character.Get(); }

    void Update() override;

private:
    void PickUp(platform::Vector2 finger);
    void Drop(platform::Vector2 finger);
};
