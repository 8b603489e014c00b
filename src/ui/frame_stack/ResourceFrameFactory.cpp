/*
 * Finds templates by building a path from the folder and the short type name, and remembers the
 * result of each lookup by that name.
 */
#include "ui/frame_stack/ResourceFrameFactory.h"

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/system/Log.h"

namespace Vesko::Engine::UI {

void ResourceFrameFactory::Initialize(platform::Transform* parent, int capacity) {
    FrameFactory::Initialize(parent, capacity);
    templateCache.reserve(capacity);
}

const Frame* ResourceFrameFactory::FindTemplate(const FrameType& type) {
    auto cached = templateCache.find(type.shortName);
    if (cached == templateCache.end()) {
        std::string path = fmt::format("{}/{}", folder, type.shortName);
        platform::Object* templ = platform::Templates::Get(path);
        Frame* frame = templ ? templ->GetComponent<Frame>() : nullptr;
        if (!frame) platform::Log::Error(fmt::format("[HUD] No frame template at '{}'", path));
        // A null result is stored too, so a missing template is neither looked up nor logged
        // again.
        cached = templateCache.emplace(type.shortName, platform::Ref<Frame>(frame)).first;
    }
    const Frame* frame = cached->second.Get();
    // Types from different namespaces can share a short name and so an entry; the one that does
    // not match gets null.
    return frame && type.matches(frame) ? frame : nullptr;
}

}  // namespace Vesko::Engine::UI
