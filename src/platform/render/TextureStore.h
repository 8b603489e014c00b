#pragma once
// TextureStore: the pictures known to this engine, by id. Holds each picture's file bytes and
// natural size; backends ask it for pixels at the size they need (SVG is rasterised at that
// size, PNG decoded as it is) and keep the resulting textures themselves.
// Internal to the render library: game code loads pictures through Sprites.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"

struct SDL_Surface;

namespace platform {

class TextureStore : public Service {
public:
    explicit TextureStore(Engine& engine);
    ~TextureStore() override;
    static TextureStore& Get() { return Engine::Current().GetService<TextureStore>(); }

    enum class Kind { Builtin, Svg, Raster };
    struct Entry {
        std::string path;
        Kind kind = Kind::Builtin;
        std::string bytes;
        int width = 0, height = 0;  // natural size in pixels
    };

    // The picture at an asset path; loaded once. A missing or unreadable picture is logged
    // once and gives kPlaceholderTexture.
    TextureId Load(std::string_view path);
    // A new picture from encoded bytes held in memory (PNG, or SVG text), known by `name` in
    // log lines only; every call makes a new picture. Bytes that do not decode are logged and
    // give kPlaceholderTexture.
    TextureId AddPicture(std::string_view name, std::string bytes);
    const Entry* Find(TextureId id) const;

    // Whether the picture's pixels depend on the size asked for (SVG and the built-in disc).
    bool IsScalable(TextureId id) const;
    // Rounds a wanted scale up to the cached steps (quarter octaves), so a picture drawn at
    // slowly changing sizes is rasterised a few times only.
    static float QuantiseScale(float scale);
    // New RGBA pixels of the picture at `scale` times its natural size (ignored for PNG);
    // the caller frees the surface. Null only when even the placeholder cannot be made.
    SDL_Surface* Rasterise(TextureId id, float scale) const;

private:
    std::vector<Entry> entries_;  // index = id
    std::unordered_map<std::string, TextureId> byPath_;
};

}  // namespace platform
