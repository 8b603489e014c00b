#pragma once
// HeroTourch: turns the player's finger into hero moves. A touch on the idle hero either
// becomes a drag (the hero follows the finger, lifted above it so the finger never hides
// him, while the floor under the finger lights up; letting go there sends him to it) or,
// while a piece still stands on his floor, a short flick to the right that makes him deal
// with that piece at once.
//
// The hero's touch area ("touchArea", a trigger box on the hero layer) and the drag marker
// ("trainRender") are children of the hero; when the hero's template does not bring them, the
// component makes them when it wakes. The marker shows, all through a drag, where a release
// would put him: a gold arrow and spot on the landing point of the floor under the finger
// when he may land there, else on his own floor's, where he would go back. The lifted hero
// cannot say which floor he is over; the marker does.

#include <cstdint>
#include <string>

#include "level/LevelTemplates.h"
#include "level/SwipeDetector.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/screen/ListenerList.h"

class HeroMain;
class FloorBase;
class FloorEnemy;

enum class HeroTourchEnum : int32_t {
    NONE = 0,      // nothing decided yet
    DRAG_VER = 1,  // the hero follows the finger
    DRAG_HOR = 2,  // declared; never entered
};

class HeroTourch : public platform::Cloneable<HeroTourch> {
public:
    // ---- authored ----
    std::string musicSelect = "sounds/select";
    platform::ChildRef<platform::Object> trainRender{"trainRender"};
    int layerHero = 1 << LevelTemplates::LAYER_HERO;
    int layerFloor = 1 << LevelTemplates::LAYER_FLOOR;
    // World units the finger must go right for a flick: about a finger's width on a phone, so
    // a resting finger that creeps a little is not taken for one.
    float distanceMoveHor = 1.0f;
    // Added to the finger while dragging: the hero's feet ride above the fingertip, so the
    // finger never hides him.
    platform::Vector3 offset{0, 1.2f, 0};
    // The touch area around the hero's feet (his origin), world units; a little larger than
    // the figure so a thumb finds him easily.
    float touchWidth = 1.8f;
    float touchHeight = 2.6f;

    // ---- run time ----
    HeroTourchEnum styleMove = HeroTourchEnum::NONE;
    platform::Vector2 pointDownPosition;
    platform::Vector2 pointUpPosition;

    HeroTourch() = default;
    // A copy keeps the authored fields; the hold and the swipe subscription are its own.
    HeroTourch(const HeroTourch& other);

    void Init(HeroMain* hero);
    bool IsBeingHold() const { return isBeingHold; }
    HeroMain* Hero() const { return hero.Get(); }
    // Where a finger should touch the hero: the middle of his touch area, world units.
    platform::Vector2 TouchPoint() const;
    // The floor the drag marker stands on now (null when no drag is under way).
    FloorBase* MarkedFloor() const { return markedFloor.Get(); }
    // Where the hero lands on `floor` (world units), as the floor places him.
    static platform::Vector3 LandingPoint(const FloorBase& floor);

    // The finger's world point, from the primary pointer and the main camera.
    static platform::Vector2 FingerPoint();

    // The two decisions of a held frame: which gesture this is, and the floor under the finger.
    void CheckStyleMove();
    void RaycastObject();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("musicSelect", musicSelect);
        v("layerHero", layerHero);
        v("layerFloor", layerFloor);
        v("distanceMoveHor", distanceMoveHor);
        v("touchWidth", touchWidth);
        v("touchHeight", touchHeight);
    }

private:
    void StartDrag();
    void ReleaseStep();
    void OnSwipe(const SwipeData& data);
    void BuildTouchArea();
    void BuildMarker();
    void ShowMarker(bool visible);
    // Puts the marker on the floor a release would send the hero to, given the enemy floor
    // under the finger (may be null).
    void PlaceMarker(FloorEnemy* underFinger);
    // The enemy floor whose collider holds the point, or null.
    FloorEnemy* FloorAt(platform::Vector2 point) const;

    platform::Ref<HeroMain> hero;
    platform::Ref<FloorBase> markedFloor;
    bool isBeingHold = false;
    platform::ListenerId swipeListener = 0;
};
