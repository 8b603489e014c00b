/*
 * Counts frames and remembers the last list's size instead of drawing.
 */
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

namespace platform {

void NullBackend::Draw(const DrawList& list, const RenderView&) {
    ++framesDrawn;
    lastItemCount = list.size();
}

}  // namespace platform
