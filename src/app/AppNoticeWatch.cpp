/*
 * Writes pause and focus notices into a record shared with Create's caller, a later notice
 * replacing an earlier one.
 */
#include "AppNoticeWatch.h"

#include "platform/core/Engine.h"

namespace app {

void AppNoticeWatch::Create(platform::Engine& engine, std::shared_ptr<AppNotices> notices) {
    platform::Object* o = engine.PersistentScene().Create("Replay");
    o->AddComponent<AppNoticeWatch>()->notices = std::move(notices);
}

void AppNoticeWatch::OnApplicationPause(bool paused) {
    // The pointer is empty until Create assigns it, after AddComponent has returned.
    if (notices) notices->pause = paused;
}

void AppNoticeWatch::OnApplicationFocus(bool focused) {
    if (notices) notices->focus = focused;
}

}  // namespace app
