/*
 * Turns a stored picture into PNG bytes and image bytes into a sprite, without touching the disk.
 * Encoding goes from texture id to store entry to rasterised surface, which SDL_image then writes
 * through a stream that grows a vector. Decoding hands the bytes to the texture store and builds a
 * sprite over the size found there. The store is the shared state between the two directions.
 */
#include "platform/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/render/TextureStore.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// An SDL stream that appends what is written to a byte vector.
size_t AppendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of objects written, not bytes; a smaller number would signal a failed
    // write.
    return count;
}

int CloseVectorStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Size, seek and read report failure, so the stream can only be appended to, front to back.
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = AppendToVector;
    rw->close = CloseVectorStream;
    // Borrowed, not owned: the vector must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    return rw;
}

}  // namespace

std::vector<uint8_t> PngCodec::Encode(TextureId texture) {
    std::vector<uint8_t> png;
    TextureStore& store = TextureStore::Get();
    const TextureStore::Entry* entry = store.Find(texture);
    if (!entry) return png;
    SDL_Surface* pixels = store.Rasterise(texture, 1);
    SDL_RWops* rw = pixels ? VectorWriter(png) : nullptr;
    // IMG_SavePNG_RW closes the stream when asked to (last argument).
    int rc = rw ? IMG_SavePNG_RW(pixels, rw, 1) : -1;
    if (pixels) SDL_FreeSurface(pixels);
    if (rc != 0) {
        Log::Error(fmt::format("[Render] Cannot encode the picture \"{}\" as PNG: {}", entry->path,
                               IMG_GetError()));
        // A failed save may already have appended part of a file, so the bytes are dropped to keep
        // the rule that failure gives an empty result.
        png.clear();
    }
    return png;
}

Sprite PngCodec::Decode(std::span<const uint8_t> bytes, Vector2 pivot, float pixelsPerUnit,
                        std::string_view name) {
    Sprite s;
    if (bytes.empty()) return s;
    TextureStore& store = TextureStore::Get();
    s.texture = store.AddPicture(name, std::string(bytes.begin(), bytes.end()));
    if (const TextureStore::Entry* e = store.Find(s.texture))
        s.textureSize = {static_cast<float>(e->width), static_cast<float>(e->height)};
    s.rect = {0, 0, s.textureSize.x, s.textureSize.y};
    s.pivot = pivot;
    // Zero, negative and NaN values all fail the comparison and become 100.
    s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace platform
