#pragma once
// FrameFactory: where the frame stack's frames come from. A frame asked for is a recycled one
// of that type when there is one (subclasses match), else a copy of a template made under
// `root`; a hidden frame is recycled, never destroyed. The two kinds differ only in where the
// template is found: TemplateFrameFactory in its list, ResourceFrameFactory in the template
// store under a folder, by the frame type's short name.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/frame_stack/Frame.h"

namespace Vesko::Engine::UI {

// What Spawn asks for: a test for the type and the type's name without its namespaces.
struct FrameType {
    std::function<bool(const Frame*)> matches;
    std::string shortName;

    template <class F>
    static FrameType Of() {
        return {[](const Frame* f) { return dynamic_cast<const F*>(f) != nullptr; },
                ShortName(typeid(F))};
    }
    static std::string ShortName(const std::type_info& type);
};

class FrameFactory : public platform::Component {
public:
    // Stores `root` (empty: the factory's own object) and makes room for `capacity` frames.
    virtual void Initialize(platform::Transform* root, int capacity);
    virtual bool ContainsReleased(const Frame* frame) const;
    virtual bool ContainsCollected(const Frame* frame) const;
    virtual std::vector<Frame*> GetAllReleased() const;
    virtual std::vector<Frame*> GetAllCollected() const;
    // Null when there is neither a recycled frame nor a template of type F.
    template <class F>
    F* Spawn() {
        return dynamic_cast<F*>(Spawn(FrameType::Of<F>()));
    }
    virtual Frame* Spawn(const FrameType& type);
    // Moves the frame from the frames in use to the recycled ones.
    virtual void Recycle(Frame* frame);

protected:
    FrameFactory() = default;
    // A copy starts with no frames of its own.
    FrameFactory(const FrameFactory& other) : Component(other) {}

    // The template to copy for a new frame of `type`, or null.
    virtual const Frame* FindTemplate(const FrameType& type) = 0;

    platform::Ref<platform::Transform> root;
    std::vector<platform::Ref<Frame>> releases;   // in use
    std::vector<platform::Ref<Frame>> collectes;  // recycled

private:
    static std::vector<Frame*> Live(const std::vector<platform::Ref<Frame>>& list);
};

}  // namespace Vesko::Engine::UI
