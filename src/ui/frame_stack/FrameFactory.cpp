/*
 * Moves frames between two lists, `releases` for those in use and `collectes` for those waiting to
 * be reused. Spawn fills the first from the second, or else from the template that the subclass's
 * FindTemplate supplies, and Recycle sends a frame back. The entries read empty once their frame
 * is destroyed, so each search has to allow for null.
 */
#include "ui/frame_stack/FrameFactory.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/Templates.h"

namespace Vesko::Engine::UI {

std::string FrameType::ShortName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    // For "Game::UI::ShopPopup" the last "::" is at 8, so the name starts at 10: "ShopPopup".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void FrameFactory::Initialize(platform::Transform* parent, int capacity) {
    root = parent ? parent : &transform();
    releases.reserve(capacity);
    collectes.reserve(capacity);
}

namespace {

bool Holds(const std::vector<platform::Ref<Frame>>& list, const Frame* frame) {
    // A null `frame` is refused first, as it would equal an entry whose frame is gone.
    return frame && std::any_of(list.begin(), list.end(), [frame](const platform::Ref<Frame>& f) {
               return f.Get() == frame;
           });
}

}  // namespace

bool FrameFactory::ContainsReleased(const Frame* frame) const {
    return Holds(releases, frame);
}

bool FrameFactory::ContainsCollected(const Frame* frame) const {
    return Holds(collectes, frame);
}

std::vector<Frame*> FrameFactory::Live(const std::vector<platform::Ref<Frame>>& list) {
    std::vector<Frame*> out;
    for (const auto& f : list)
        if (f) out.push_back(f.Get());
    return out;
}

std::vector<Frame*> FrameFactory::GetAllReleased() const {
    return Live(releases);
}

std::vector<Frame*> FrameFactory::GetAllCollected() const {
    return Live(collectes);
}

Frame* FrameFactory::Spawn(const FrameType& type) {
    for (auto it = collectes.begin(); it != collectes.end(); ++it) {
        Frame* f = it->Get();
        if (!f || !type.matches(f)) continue;
        // Erasing invalidates `it`, so the frame is read beforehand and the loop is left at once.
        collectes.erase(it);
        releases.emplace_back(f);
        return f;
    }
    const Frame* templ = FindTemplate(type);
    if (!templ) return nullptr;
    if (!root) root = &transform();
    Frame* made = platform::Instantiate(templ, root.Get());
    if (made) releases.emplace_back(made);
    return made;
}

void FrameFactory::Recycle(Frame* frame) {
    std::erase_if(releases, [frame](const platform::Ref<Frame>& f) { return f.Get() == frame; });
    // Without this check a frame recycled twice would be listed twice, and Spawn could hand it out
    // while it is in use.
    if (frame && !ContainsCollected(frame)) collectes.emplace_back(frame);
}

}  // namespace Vesko::Engine::UI
