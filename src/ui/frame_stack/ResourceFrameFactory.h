#pragma once
// ResourceFrameFactory: makes new frames from the template named `folder` + "/" + the frame
// type's short name in the template store ("Frames/ShopPopup"). Each type is looked up once;
// the template found (or its absence, logged once) is kept.

#include <string>
#include <unordered_map>

#include "ui/frame_stack/FrameFactory.h"

namespace Vesko::Engine::UI {

class ResourceFrameFactory : public platform::Cloneable<ResourceFrameFactory, FrameFactory> {
public:
    std::string folder;

    ResourceFrameFactory() = default;
    ResourceFrameFactory(const ResourceFrameFactory& other)
        : Cloneable(other), folder(other.folder) {}

    void Initialize(platform::Transform* root, int capacity) override;

protected:
    const Frame* FindTemplate(const FrameType& type) override;

private:
    std::unordered_map<std::string, platform::Ref<Frame>> templateCache;  // by short type name
};

}  // namespace Vesko::Engine::UI
