#include "level/HeroTourch.h"

#include <cmath>

#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level_screens/GamePanel.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"

using platform::Input;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Only the HUD lies over the board: no other frame of the level's is open on top of it.
bool BoardInFront() {
    static platform::Ref<FrameManager> cache;
    FrameManager* frames = SceneLookup::Find(cache);
    FrameBase* top = frames ? frames->TopFrame() : nullptr;
    return !top || dynamic_cast<GamePanel*>(top);
}

constexpr const char* TOUCH_AREA = "touchArea";
// The marker's colours: the gold of the floor glow, with the ink outline of our pictures.
const platform::Color MARKER_GOLD = platform::Color::FromHex(Palette::GOLD);
const platform::Color MARKER_INK = platform::Color::FromHex(Palette::INK);
// Over the pieces and the floor glows (50), under the numbers (100).
constexpr int MARKER_ORDER = 60;

platform::ShapeRenderer* AddMarkerShape(platform::Object* marker, const char* name) {
    auto* shape = marker->CreateChild(name)->AddComponent<platform::ShapeRenderer>();
    shape->color = MARKER_GOLD;
    shape->outlineColor = MARKER_INK;
    shape->outlineWidth = 0.07f;
    shape->sortingOrder = MARKER_ORDER;
    return shape;
}
}  // namespace

HeroTourch::HeroTourch(const HeroTourch& other)
    : Cloneable(other),
      musicSelect(other.musicSelect),
      trainRender(other.trainRender),
      layerHero(other.layerHero),
      layerFloor(other.layerFloor),
      distanceMoveHor(other.distanceMoveHor),
      offset(other.offset),
      touchWidth(other.touchWidth),
      touchHeight(other.touchHeight) {}

void HeroTourch::Init(HeroMain* hero_) {
    hero = hero_;
}

platform::Vector2 HeroTourch::TouchPoint() const {
    platform::Vector3 feet = transform().GetPosition();
    return {feet.x, feet.y + touchHeight / 2};
}

void HeroTourch::Awake() {
    if (!hero) Init(GetComponent<HeroMain>());
    BuildTouchArea();
    BuildMarker();
    swipeListener = SwipeDetector::OnSwipe.AddListener(
        [self = platform::Ref<HeroTourch>(this)](const SwipeData& data) {
            if (self) self->OnSwipe(data);
        });
}

void HeroTourch::Start() {
    ShowMarker(false);
}

void HeroTourch::OnDestroy() {
    SwipeDetector::OnSwipe.RemoveListener(swipeListener);
    swipeListener = 0;
}

void HeroTourch::BuildTouchArea() {
    platform::Object* area = nullptr;
    if (platform::Transform* t = transform().Find(TOUCH_AREA)) area = t->gameObject();
    if (!area) {
        area = gameObject()->CreateChild(TOUCH_AREA);
        // A trigger: it is only probed, and thrown figures pass through it.
        auto* box = area->AddComponent<platform::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {touchWidth, touchHeight};
        box->offset = {0, touchHeight / 2};
    }
    area->layer = LevelTemplates::LAYER_HERO;
}

void HeroTourch::BuildMarker() {
    if (trainRender.Get(this)) return;
    platform::Object* marker = gameObject()->CreateChild(trainRender.path());
    // Its origin is the landing point: a flat spot where his feet will be, and an arrow
    // pointing down at it, inside the floor's height.
    platform::ShapeRenderer* spot = AddMarkerShape(marker, "spot");
    spot->shape = platform::ShapeKind::Circle;
    spot->radius = 0.55f;
    spot->transform().localPosition = {0, 0.08f, 0};
    spot->transform().localScale = {1, 0.32f, 1};
    platform::ShapeRenderer* arrow = AddMarkerShape(marker, "arrow");
    arrow->shape = platform::ShapeKind::Polygon;
    arrow->points = {{0, 0.35f},      {0.45f, 0.95f},  {0.17f, 0.95f}, {0.17f, 1.55f},
                     {-0.17f, 1.55f}, {-0.17f, 0.95f}, {-0.45f, 0.95f}};
    marker->SetActive(false);
}

void HeroTourch::ShowMarker(bool visible) {
    if (!visible) markedFloor = nullptr;
    if (platform::Object* marker = trainRender.Get(this)) marker->SetActive(visible);
}

platform::Vector3 HeroTourch::LandingPoint(const FloorBase& floor) {
    if (auto* enemyFloor = dynamic_cast<const FloorEnemy*>(&floor)) return enemyFloor->DropPoint();
    platform::Transform* point = floor.HeroPosition();
    return point ? point->GetPosition() : floor.transform().GetPosition();
}

void HeroTourch::PlaceMarker(FloorEnemy* underFinger) {
    HeroMain* h = hero.Get();
    // The release step's rule: an unlocked floor under the finger, else back to his own.
    FloorBase* floor = underFinger && underFinger->IsUnLock() ? underFinger : nullptr;
    if (!floor && h) floor = h->Floor.Get();
    markedFloor = floor;
    platform::Object* marker = trainRender.Get(this);
    if (!marker) return;
    if (!floor) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    platform::Vector3 at = LandingPoint(*floor);
    marker->transform().SetPosition({at.x, at.y, marker->transform().GetPosition().z});
}

platform::Vector2 HeroTourch::FingerPoint() {
    platform::Vector2 screen = Input::mousePosition();
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return screen;  // a bare scene with no camera: screen and world coincide
    platform::Vector3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
    return {world.x, world.y};
}

FloorEnemy* HeroTourch::FloorAt(platform::Vector2 point) const {
    platform::Collider2D* found = platform::Physics2D::OverlapPoint(point, layerFloor);
    return found ? found->gameObject()->GetComponentInParent<FloorEnemy>() : nullptr;
}

void HeroTourch::Update() {
    HeroMain* h = hero.Get();
    if (!h) return;
    // A full-screen ad lies over the board: a touch there is the ad's, never the hero's; so is
    // a touch while a screen covers the board (the shop opened from the coin counter).
    if (Input::GetMouseButtonDown() && !LevelServices::FullscreenAdShowing() && BoardInFront()) {
        platform::Vector2 finger = FingerPoint();
        platform::Collider2D* found = platform::Physics2D::OverlapPoint(finger, layerHero);
        HeroMain* touched = found ? found->gameObject()->GetComponentInParent<HeroMain>() : nullptr;
        // A touch on the hero in any other status is ignored for its whole length.
        if (touched == h && h->STTHero() == HeroMain::Status::IDLE) {
            isBeingHold = true;
            pointDownPosition = finger;
        }
    }
    if (!isBeingHold) return;

    // The held step runs in the touch-down and release frames too.
    pointUpPosition = FingerPoint();
    CheckStyleMove();
    if (styleMove == HeroTourchEnum::DRAG_VER) {
        transform().SetPosition({pointUpPosition.x + offset.x, pointUpPosition.y + offset.y, 0});
        RaycastObject();
    }
    if (isBeingHold && Input::GetMouseButtonUp()) {
        styleMove = HeroTourchEnum::NONE;
        isBeingHold = false;
        ReleaseStep();
    }
}

void HeroTourch::CheckStyleMove() {
    if (styleMove != HeroTourchEnum::NONE) return;
    HeroMain* h = hero.Get();
    if (!h) return;
    auto* floor = dynamic_cast<FloorEnemy*>(h->Floor.Get());
    if (floor && floor->CharFace()) {
        float dx = pointUpPosition.x - pointDownPosition.x;
        float dy = pointUpPosition.y - pointDownPosition.y;
        if (std::fabs(dx) >= std::fabs(dy) && dx >= 0) {
            // Still a possible flick: past the distance it is one, short of it the next frame
            // decides again.
            if (dx > distanceMoveHor) {
                isBeingHold = false;
                styleMove = HeroTourchEnum::NONE;
                h->HandleFloor();
            }
            return;
        }
    }
    StartDrag();
}

void HeroTourch::StartDrag() {
    styleMove = HeroTourchEnum::DRAG_VER;
    EventDispatcher::Dispatch(EventKey::EventHeroTourch(true, nullptr));
    ShowMarker(true);
    SoundManager::PlaySound(musicSelect, 1);
}

void HeroTourch::RaycastObject() {
    // Locked floors light up like any other; only the drop refuses them.
    FloorEnemy* under = FloorAt(pointUpPosition);
    EventDispatcher::Dispatch(EventKey::EventHeroTourch(true, under));
    PlaceMarker(under);
}

void HeroTourch::ReleaseStep() {
    EventDispatcher::Dispatch(EventKey::EventHeroTourch(false, nullptr));
    ShowMarker(false);
    FloorEnemy* target = FloorAt(FingerPoint());
    if (target && !target->IsUnLock()) target = nullptr;
    if (HeroMain* h = hero.Get()) h->AffterTourch(target);
}

void HeroTourch::OnSwipe(const SwipeData& data) {
    HeroMain* h = hero.Get();
    if (!h || data.Direction != SwipeDirection::Right) return;
    // A drag to the right is also a swipe to the right: while the finger holds the hero the
    // drag owns it, so the hero does not set off on his floor under the finger.
    if (isBeingHold) return;
    if (h->STTHero() == HeroMain::Status::IDLE) h->HandleFloor();
}
