#include "platform/skeleton/SkeletonPictures.h"

#include "platform/render/Sprites.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

const Sprite& SkeletonPictures::PictureOf(std::string_view path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Sprite picture =
        path == SkeletonData::PLACEHOLDER_PICTURE ? Sprites::Placeholder() : Sprites::Load(path);
    return byPath_.emplace(std::string(path), picture).first->second;
}

QuadDesc SkeletonPictures::QuadOf(const SkeletonDrawItem& item, const Affine& toSpace, Color tint) {
    const Sprite& picture = PictureOf(item.path());
    QuadDesc quad;
    quad.texture = picture.texture;
    quad.uv = picture.uv();
    quad.transform = toSpace * item.transform;
    quad.color = item.color * tint;
    // 0: the backend works the raster size out from the quad's size on screen, which already
    // holds the camera's zoom and the part's animated scale.
    quad.rasterScale = 0;
    return quad;
}

}  // namespace platform
