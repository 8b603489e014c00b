#pragma once
// One part of a figure to draw: which picture, where, and in what colour. A renderer draws
// the items of a list in order, the first one farthest back.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/RegionAttachment.h"

namespace platform {

struct SkeletonDrawItem {
    const RegionAttachment* attachment = nullptr;  // picture path and natural size
    int slot = -1;
    // Maps the picture's unit square ((0,0) its bottom-left, (1,1) its top-right corner)
    // into world space.
    Affine transform;
    Color color;         // tint, alpha included
    bool ghost = false;  // part of a ghost-trail pose

    const std::string& path() const { return attachment->path; }
};

}  // namespace platform
