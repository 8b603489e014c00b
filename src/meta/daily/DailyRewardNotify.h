#pragma once
// DailyRewardNotify: the badge on the home screen's calendar button, lit while today's day of
// the calendar can be claimed. It looks before its first frame and again after every claim.

#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DailyRewardNotify : public platform::Cloneable<DailyRewardNotify> {
public:
    platform::ChildRef<platform::Object> display{"Badge"};

    // Lights the badge exactly when the day the calendar points at is not yet claimed.
    void Show();
    // Puts the badge on a button of the home screen.
    static DailyRewardNotify* AddTo(platform::Object* button);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuestEvent(Tarvo::Base::Events::EventKey::QuestEvent e);
};
