#pragma once
// QuestNotify: the badge on the home screen's quest button, lit while a finished quest's
// reward waits. It looks before its first frame and on every QuestUpdate.

#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class QuestNotify : public platform::Cloneable<QuestNotify> {
public:
    platform::ChildRef<platform::Object> disPlay{"Badge"};

    // Puts the badge on a button of the home screen.
    static QuestNotify* AddTo(platform::Object* button);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuestUpdate(Tarvo::Base::Events::EventKey::QuestUpdate e);
    void Refresh();
};
