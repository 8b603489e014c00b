#pragma once
// TutorialLevel: what the two drag tutorials share. A list of pointings, one per step: the
// first is shown at once, and each later one when the hero has entered a floor and cleared it
// as many times as its place in the list. A won level completes the tutorial; a lost one
// leaves it to the next level start.

#include <vector>

#include "foundation/events/EventKey.h"
#include "meta/tutorials/Tutorial.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Math.h"

class PointHand;

class TutorialLevel : public Tutorial {
public:
    // A pointing: from the hero (or his floor) to floor `floor` of tower `tower` (tower 0 is
    // the hero's own).
    struct Pointing {
        bool fromHeroFloor = false;
        int tower = 1;
        int floor = 0;
    };

    platform::ChildRef<PointHand> pointHand{"PointHand"};
    int step = 0;

    void Show(Callback callBack) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual const std::vector<Pointing>& Pointings() const = 0;
    virtual void OnStopListening() {}

private:
    void OnChangeFloor(const Tarvo::Base::Events::EventKey::EventChangeFloor& e);
    void OnClearFloor(const Tarvo::Base::Events::EventKey::EventClearFloor& e);
    void OnResultGame(const Tarvo::Base::Events::EventKey::EventResultGame& e);
    // Shows pointing `index`; nothing when the level lacks what it points at.
    void Point(int index);
    void StopHand();
};
