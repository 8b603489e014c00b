#pragma once
// SkeletonPictures: the pictures of figure parts, by the attachment's picture path, loaded once
// per engine through Sprites (a missing one draws as the placeholder) and shared by every
// figure. Also turns a part into the quad that draws it, so the world renderer and the screen
// graphic draw parts the same way.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonDrawItem.h"

namespace platform {

class SkeletonPictures : public Service {
public:
    explicit SkeletonPictures(Engine&) {}
    static SkeletonPictures& Get() { return Engine::Current().GetService<SkeletonPictures>(); }

    // The picture at an asset path ("sprites/demo_hero/head.svg"). Looking up a known path
    // allocates nothing.
    const Sprite& PictureOf(std::string_view path);

    // The quad of one part: its picture over the part's unit square mapped by `toSpace` after
    // the part's own transform, tinted by the part's colour times `tint`. The picture is
    // rasterised at the size the quad covers on screen.
    QuadDesc QuadOf(const SkeletonDrawItem& item, const Affine& toSpace, Color tint);

private:
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Sprite, PathHash, std::equal_to<>> byPath_;
};

}  // namespace platform
