#pragma once
// AppNoticeWatch: notes the application's pause and focus notices of the current frame, so a
// recording can hold them. A recording and its replay both create one at the same moment, so
// the two sessions build the same objects in the same order.

#include <memory>
#include <optional>

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

namespace app {

struct AppNotices {
    std::optional<bool> pause, focus;  // the last of each in the frame
};

class AppNoticeWatch : public platform::Cloneable<AppNoticeWatch> {
public:
    // An object of the persistent scene carrying the watch; its notices land in `notices`.
    static void Create(platform::Engine& engine, std::shared_ptr<AppNotices> notices);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    std::shared_ptr<AppNotices> notices;
};

}  // namespace app
