#pragma once
// SwipeDetector: reports finger swipes (up, down, left, right) to anyone listening to OnSwipe.
// Positions are screen pixels. While the finger is held (unless only releases count), every
// stretch of movement beyond the threshold is a swipe of its own, so one long move can make
// several.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/screen/ListenerList.h"

enum class SwipeDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct SwipeData {
    platform::Vector2 StartPosition;
    platform::Vector2 EndPosition;
    SwipeDirection Direction = SwipeDirection::Up;
};

class SwipeDetector : public platform::Cloneable<SwipeDetector> {
public:
    // Every swipe of every detector; raising it with no listener is fine.
    static inline platform::ListenerList<const SwipeData&> OnSwipe;

    platform::Vector2 fingerDownPosition;
    platform::Vector2 fingerUpPosition;
    bool detectSwipeOnlyAfterRelease = false;
    float minDistanceForSwipe = 20;  // screen pixels

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("detectSwipeOnlyAfterRelease", detectSwipeOnlyAfterRelease);
        v("minDistanceForSwipe", minDistanceForSwipe);
    }

private:
    void DetectSwipe();
};
