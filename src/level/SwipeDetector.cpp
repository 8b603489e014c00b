/*
 * Polls the mouse button each frame and measures how far the pointer has gone from the start of
 * the current stretch. Update refreshes the positions; DetectSwipe compares them and raises
 * OnSwipe.
 */
#include "level/SwipeDetector.h"

#include <cmath>

#include "platform/input/Input.h"

using platform::Input;

void SwipeDetector::Update() {
    if (Input::GetMouseButtonDown()) {
        fingerUpPosition = Input::mousePosition();
        fingerDownPosition = Input::mousePosition();
    }
    if (!detectSwipeOnlyAfterRelease && Input::GetMouseButton()) {
        fingerDownPosition = Input::mousePosition();
        DetectSwipe();
    }
    if (Input::GetMouseButtonUp()) {
        fingerDownPosition = Input::mousePosition();
        DetectSwipe();
    }
}

void SwipeDetector::DetectSwipe() {
    // The names are kept from the game's first version: "down" is where the finger is now and
    // "up" where the current stretch began.
    float dy = fingerDownPosition.y - fingerUpPosition.y;
    float dx = fingerDownPosition.x - fingerUpPosition.x;
    // Exactly 20 pixels is not yet a swipe at the default threshold.
    if (std::fabs(dy) <= minDistanceForSwipe && std::fabs(dx) <= minDistanceForSwipe) return;
    SwipeData data;
    data.StartPosition = fingerDownPosition;
    data.EndPosition = fingerUpPosition;
    // The longer axis decides and a tie counts as horizontal: 30 right and 30 up gives Right.
    if (std::fabs(dy) > std::fabs(dx))
        data.Direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else
        data.Direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    OnSwipe.Invoke(data);
    // The next stretch starts here, so the release reports only movement not yet reported.
    fingerUpPosition = fingerDownPosition;
}
