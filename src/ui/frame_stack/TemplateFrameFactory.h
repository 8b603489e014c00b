#pragma once
// TemplateFrameFactory: makes new frames from the first template of the asked type in its
// list, set up with the scene.

#include <vector>

#include "ui/frame_stack/FrameFactory.h"

namespace Vesko::Engine::UI {

class TemplateFrameFactory : public platform::Cloneable<TemplateFrameFactory, FrameFactory> {
public:
    std::vector<platform::Ref<Frame>> templates;

    TemplateFrameFactory() = default;
    TemplateFrameFactory(const TemplateFrameFactory& other)
        : Cloneable(other), templates(other.templates) {}

protected:
    const Frame* FindTemplate(const FrameType& type) override;
};

}  // namespace Vesko::Engine::UI
