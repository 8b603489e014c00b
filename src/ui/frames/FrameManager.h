#pragma once
// FrameManager: the frames of one scene. It creates a frame from its template the first time
// the frame is asked for (as a child of `root`), keeps it for reuse, and shows it on request.
// A frame shown moves to the last child of `root`, so it covers the frames shown before it,
// whenever each was made. Showing a frame never hides another one.
// Listeners of CallbackPush hear of every frame shown through Show, those of CallbackHide of
// every frame that has finished hiding.
//
// Its creation step replaces the singleton's: the singleton slot is filled by the first
// Instance() lookup.

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/screen/ListenerList.h"
#include "ui/frames/FrameBase.h"

class FrameManager
    : public platform::Cloneable<FrameManager, Tarvo::InGame::Singleton::Singleton<FrameManager>> {
public:
    platform::Ref<platform::Transform> root;  // parent of created frames; empty: own object
    platform::Ref<FrameBase> firstFrame;      // template created and shown on creation; optional
    std::vector<platform::Ref<FrameBase>> lstFrameCollectes;  // the templates, set with the scene
    std::vector<platform::Ref<FrameBase>> lstFrameReleases;   // created frames, creation order
    platform::ListenerList<> CallbackPush;
    platform::ListenerList<> CallbackHide;

    FrameManager() = default;
    // A copy keeps the templates; it makes frames of its own, under its own object.
    FrameManager(const FrameManager& other)
        : Cloneable(other),
          firstFrame(other.firstFrame),
          lstFrameCollectes(other.lstFrameCollectes) {}

    // Adds the named template of the template store to lstFrameCollectes; false (logged) when
    // there is no such template or it carries no frame.
    bool AddFrameTemplate(std::string_view templateName);

    // The created frame of type F (subclasses match), else a new one from the first template
    // of type F; null when there is no such template.
    template <class F>
    F* GetFrame();
    // GetFrame, then `pushOption(frame)` to configure it, then frame->Show(onCompleted).
    // Showing an open frame again replays its open animation.
    template <class F>
    F* Push(std::function<void(F*)> pushOption = nullptr,
            std::function<void()> onCompleted = nullptr);
    // The frame made from the template named `templateName`: the created one, else a new one
    // (the template is listed on first use). Null, silently, when the store has no frame
    // template of that name, so a screen can offer a frame that is not built yet.
    FrameBase* GetFrameByName(std::string_view templateName);
    // GetFrameByName, then frame->Show(onCompleted).
    FrameBase* PushByName(std::string_view templateName,
                          std::function<void()> onCompleted = nullptr);
    // The open frame drawn over the others (the last shown of those still open), or null.
    FrameBase* TopFrame() const;

    void Awake() override;

private:
    FrameBase* Create(const FrameBase* templ);
};

template <class F>
F* FrameManager::GetFrame() {
    for (const auto& frame : lstFrameReleases)
        if (F* f = dynamic_cast<F*>(frame.Get())) return f;
    for (const auto& templ : lstFrameCollectes)
        if (const F* t = dynamic_cast<const F*>(templ.Get())) return dynamic_cast<F*>(Create(t));
    return nullptr;
}

template <class F>
F* FrameManager::Push(std::function<void(F*)> pushOption, std::function<void()> onCompleted) {
    F* f = GetFrame<F>();
    if (!f) return nullptr;
    if (pushOption) pushOption(f);
    f->Show(std::move(onCompleted));
    return f;
}
