/*
 * Turns frame templates into live frames and finds them again. lstFrameCollectes holds the
 * templates and lstFrameReleases the copies made from them; a lookup searches the copies first and
 * goes to Create only when none matches. Create links the new frame to this manager before anyone
 * can show it.
 */
#include "ui/frames/FrameManager.h"

#include <fmt/format.h>

#include "platform/system/Log.h"

void FrameManager::Awake() {
    // Replaces the singleton's creation step on purpose: see the header.
    if (!root) root = &transform();
    lstFrameReleases.clear();
    if (FrameBase* first = firstFrame.Get()) {
        if (FrameBase* frame = Create(first)) frame->Show(nullptr);
    }
}

bool FrameManager::AddFrameTemplate(std::string_view templateName) {
    platform::Object* templ = platform::Templates::Get(std::string(templateName));
    FrameBase* frame = templ ? templ->GetComponent<FrameBase>() : nullptr;
    if (!frame) {
        platform::Log::Error(
            fmt::format("[FrameManager] No frame template named '{}'", templateName));
        return false;
    }
    lstFrameCollectes.emplace_back(frame);
    return true;
}

// An entry whose frame has been destroyed is empty and gets skipped, so asking for that name again
// builds a new frame.
FrameBase* FrameManager::GetFrameByName(std::string_view templateName) {
    // A created frame keeps its template's object name.
    for (const auto& frame : lstFrameReleases)
        if (frame && frame->gameObject()->name == templateName) return frame.Get();
    const std::string name(templateName);
    // Asking Has first ends an unknown name here, without the error AddFrameTemplate logs.
    if (!platform::Templates::Has(name)) return nullptr;
    platform::Object* templ = platform::Templates::Get(name);
    FrameBase* frame = templ ? templ->GetComponent<FrameBase>() : nullptr;
    if (!frame) return nullptr;
    bool listed = false;
    for (const auto& known : lstFrameCollectes)
        listed |= known.Get() == frame;
    // Listing the template once lets GetFrame find it by type later, without duplicates.
    if (!listed) lstFrameCollectes.emplace_back(frame);
    return Create(frame);
}

FrameBase* FrameManager::PushByName(std::string_view templateName,
                                    std::function<void()> onCompleted) {
    FrameBase* frame = GetFrameByName(templateName);
    if (frame) frame->Show(std::move(onCompleted));
    return frame;
}

FrameBase* FrameManager::Create(const FrameBase* templ) {
    // Repeated from Awake, so a frame can also be requested before Awake has run.
    if (!root) root = &transform();
    FrameBase* frame = platform::Instantiate(templ, root.Get());
    if (!frame) return nullptr;
    frame->Init(this);
    lstFrameReleases.emplace_back(frame);
    return frame;
}

// Compares sibling indexes, which works because Create puts the frames under root. With frames at
// 0, 1 and 2 and the last one hidden, the frame at 1 is returned.
FrameBase* FrameManager::TopFrame() const {
    FrameBase* top = nullptr;
    for (const auto& frame : lstFrameReleases) {
        if (!frame || !frame->gameObject()->activeInHierarchy()) continue;
        if (!top || frame->transform().GetSiblingIndex() > top->transform().GetSiblingIndex())
            top = frame.Get();
    }
    return top;
}
