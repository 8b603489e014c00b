/*
 * Searches the template list in order, skipping empty entries, so an earlier subclass template
 * wins over a later exact one.
 */
#include "ui/frame_stack/TemplateFrameFactory.h"

namespace Vesko::Engine::UI {

const Frame* TemplateFrameFactory::FindTemplate(const FrameType& type) {
    for (const auto& t : templates)
        if (t && type.matches(t.Get())) return t.Get();
    return nullptr;
}

}  // namespace Vesko::Engine::UI
