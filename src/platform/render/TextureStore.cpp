/*
 * Keeps encoded pictures by id and decodes them into SDL surfaces on request. Load and AddPicture
 * decode once to learn the natural size, then store the bytes; Rasterise decodes again on every
 * call and caches nothing. An id is an index into entries_, so entries must keep their places.
 * Pictures that fail to decode end up as the placeholder checker.
 */
#include "platform/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/system/Assets.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

constexpr int kBuiltinSize = 64;
constexpr int kMaxRasterSide = 4096;

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The length test comes first because the unsigned subtraction would wrap for a short string.
    // Case matters: ".SVG" does not match ".svg".
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool LooksLikeSvg(std::string_view file, std::string_view bytes) {
    if (EndsWith(file, ".svg")) return true;
    // AddPicture has no file name to go by, so the content decides. The tag must start and end
    // within the first 512 bytes.
    return bytes.substr(0, 512).find("<svg") != std::string_view::npos;
}

SDL_Surface* NewRgbaSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// The <svg> element must close and give a size (width or viewBox): SDL_image leaks the
// parsed picture when it has no size, and there is nothing to draw anyway.
bool SvgHasSize(std::string_view bytes) {
    size_t open = bytes.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return false;
    // Just the opening tag is searched, so a width on an inner shape does not count.
    std::string_view tag = bytes.substr(open, close - open);
    return tag.find("width") != std::string_view::npos ||
           tag.find("viewBox") != std::string_view::npos;
}

SDL_Surface* DecodeSvg(const std::string& bytes, int width) {
    if (!SvgHasSize(bytes)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // A width of 0 asks for the natural size; the height of 0 lets it follow the picture's
    // proportions. This loader leaves the stream open, hence the explicit close.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* DecodeRaster(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_image close the stream, on failure as well, so it must not be closed again
    // here.
    return IMG_Load_RW(rw, 1);
}

// Decodes the entry's bytes once to learn its natural size; 0 x 0 when they do not decode.
void MeasureNaturalSize(TextureStore::Entry& entry) {
    SDL_Surface* probe = entry.kind == TextureStore::Kind::Svg ? DecodeSvg(entry.bytes, 0)
                                                               : DecodeRaster(entry.bytes);
    // The size stays 0 x 0, which is how the callers recognise a failed decode.
    if (!probe) return;
    entry.width = probe->w;
    entry.height = probe->h;
    SDL_FreeSurface(probe);
}

// A white disc filling the square, with a one-pixel soft edge.
SDL_Surface* MakeCircle(int side) {
    SDL_Surface* s = NewRgbaSurface(side, side);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    float r = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        // Rows are stepped by the pitch in bytes, which may be larger than side * 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Coverage from the distance between pixel centre and disc centre: with radius 32, a
            // distance of 31.5 gives 1, 32 gives 0.5 and 32.5 gives 0.
            float cover = Mathf::Clamp01(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
            row[x] =
                SDL_MapRGBA(s->format, 255, 255, 255, static_cast<uint8_t>(cover * 255 + 0.5f));
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

SDL_Surface* MakeChecker(int side) {
    SDL_Surface* s = NewRgbaSurface(side, side);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    // A side of 64 gives cells of 8 pixels, so 8 x 8 squares.
    const int cell = std::max(1, side / 8);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) {
            bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            row[x] = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                             : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace

TextureStore::TextureStore(Engine&) {
    // Static, so a second store in the same process does not initialise SDL_image again.
    static bool imageReady = false;
    if (!imageReady) {
        IMG_Init(IMG_INIT_PNG);
        imageReady = true;
    }
    // Reserves the built-in ids, which must stay below 3; the first loaded picture gets id 3.
    entries_.resize(3);
    entries_[kCircleTexture] = {"", Kind::Builtin, {}, kBuiltinSize, kBuiltinSize};
    entries_[kPlaceholderTexture] = {"", Kind::Builtin, {}, kBuiltinSize, kBuiltinSize};
}

TextureStore::~TextureStore() = default;

TextureId TextureStore::Load(std::string_view path) {
    std::string key(path);
    // Failed paths are found here too, so they are neither read nor logged again.
    if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;

    std::optional<std::string> bytes;
    std::string file = key;
    if (EndsWith(path, ".svg") || EndsWith(path, ".png")) {
        bytes = Assets::ReadText(path);
    } else if (auto asset = Assets::Load(path)) {
        // The resolved file name carries the extension that the key lacks, which LooksLikeSvg
        // needs.
        file = asset->file;
        bytes = std::move(asset->text);
    }
    Entry entry{key, Kind::Raster, {}, 0, 0};
    if (bytes && !bytes->empty()) {
        // The kind must be settled before the bytes are moved away.
        entry.kind = LooksLikeSvg(file, *bytes) ? Kind::Svg : Kind::Raster;
        entry.bytes = std::move(*bytes);
        MeasureNaturalSize(entry);
    }
    if (entry.width <= 0 || entry.height <= 0) {
        // The optional still holds a value after its string was moved out, so it can tell a bad
        // picture from a missing file. An empty file counts as unreadable.
        Log::Error(
            fmt::format("[Render] Cannot load the picture \"{}\" ({}); drawing a placeholder", key,
                        bytes ? "unreadable picture" : "no such file"));
        byPath_.emplace(std::move(key), kPlaceholderTexture);
        return kPlaceholderTexture;
    }
    TextureId id = static_cast<TextureId>(entries_.size());
    entries_.push_back(std::move(entry));
    byPath_.emplace(std::move(key), id);
    return id;
}

// The name is not entered in byPath_, so Load never returns this picture.
TextureId TextureStore::AddPicture(std::string_view name, std::string bytes) {
    Entry entry{std::string(name), LooksLikeSvg("", bytes) ? Kind::Svg : Kind::Raster,
                std::move(bytes), 0, 0};
    MeasureNaturalSize(entry);
    if (entry.width <= 0 || entry.height <= 0) {
        Log::Error(fmt::format("[Render] Cannot decode the picture \"{}\"; drawing a placeholder",
                               entry.path));
        return kPlaceholderTexture;
    }
    TextureId id = static_cast<TextureId>(entries_.size());
    entries_.push_back(std::move(entry));
    return id;
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const {
    if (id == kNoTexture || id >= entries_.size()) return nullptr;
    // Points into the vector: a later Load or AddPicture may move the entries, so the pointer
    // should not be kept across them.
    return &entries_[id];
}

bool TextureStore::IsScalable(TextureId id) const {
    const Entry* e = Find(id);
    return e && (e->kind == Kind::Svg || id == kCircleTexture);
}

float TextureStore::QuantiseScale(float scale) {
    // Written this way round so that NaN also gives 1.
    if (!(scale > 0)) return 1;
    // Scale 1.1 is 0.55 steps, rounded up to 1, giving 2^0.25, about 1.19. The small slack keeps a
    // scale already on a step from jumping to the next through rounding.
    float steps = std::ceil(std::log2(scale) * 4.f - 1e-3f);
    // 24 quarter octaves are 6 octaves, so results stay within 1/64..64.
    steps = Mathf::Clamp(steps, -24.f, 24.f);
    return std::exp2(steps / 4.f);
}

SDL_Surface* TextureStore::Rasterise(TextureId id, float scale) const {
    const Entry* e = Find(id);
    if (!e) return MakeChecker(kBuiltinSize);
    int longest = std::max(e->width, e->height);
    // Caps the longer side: a picture 512 pixels long is scaled at most 8 times.
    scale = std::min(scale, static_cast<float>(kMaxRasterSide) / std::max(1, longest));
    int width = std::max(1, static_cast<int>(std::ceil(e->width * scale - 1e-3f)));
    // The built-ins have no bytes to decode, so both must be handled before the decoders below.
    if (id == kCircleTexture) return MakeCircle(std::max(2, width));
    if (id == kPlaceholderTexture) return MakeChecker(kBuiltinSize);
    SDL_Surface* s = e->kind == Kind::Svg ? DecodeSvg(e->bytes, width) : DecodeRaster(e->bytes);
    if (!s) {
        Log::Error(fmt::format("[Render] Cannot rasterise the picture \"{}\"", e->path));
        return MakeChecker(kBuiltinSize);
    }
    return s;
}

}  // namespace platform
