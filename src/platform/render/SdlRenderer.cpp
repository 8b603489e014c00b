/*
 * Draws a DrawList through an SDL renderer, turning each item into pixels with y down. For each
 * frame, Draw sets up the transforms, clears the target, then takes the items in list order, sets
 * their clip and sends them to the quad, mesh or text path. Pictures and text blocks are
 * rasterised on first use at the size they appear, kept as textures in two caches, and stamped
 * with the frame that last drew them; budget checks and periodic sweeps use those stamps to choose
 * what to drop. The public class forwards to Impl, which owns the caches and shares the SDL
 * context.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlContext.h"
#include "platform/render/TextBlock.h"
#include "platform/render/TextureStore.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// Textures not drawn for this many frames are dropped (checked every kSweepEvery frames).
constexpr int kPictureKeepFrames = 600;
constexpr int kTextKeepFrames = 300;
// Ages are tested only on multiples of this, so a texture can outlive its limit: a picture last
// drawn in frame 1 is 599 frames old at the sweep of frame 600 and stays, then goes at frame 720.
constexpr int kSweepEvery = 120;
// Picture bytes let go in one sweep past which the allocator hands free memory back.
[[maybe_unused]] constexpr size_t kTrimAfterBytes = 4 << 20;
// Pictures drawn in this many last frames are kept whatever the budget, so a busy screen is
// never rasterised again and again.
constexpr int kPictureRecentFrames = 2;

// SDL's software rasteriser loses precision in the texture coordinates of large triangles: a
// wedge of a panel stretched across a tall screen came out sampled from the panel's border.
// Under it, triangles spanning more pixels than this are cut into four until they do not.
constexpr float kSoftwareTriangleSpan = 384;
// Every cut halves both spans, so five of them bring 12288 pixels down to 384. A larger triangle
// is left in pieces above the limit, which bounds one triangle to 4^5 = 1024 pieces.
constexpr int kMaxTriangleCuts = 5;

// Halves position, colour and texture coordinates alike, so the cut pieces show the same gradient
// and picture as the whole. The sum is formed as int, so two channels of 255 do not overflow, and
// the added 1 rounds halves up: 0 and 1 give 1.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Appends triangle (a, b, c) of `v` to `out`, cut into pieces no wider or taller than
// kSoftwareTriangleSpan; new corner vertices are appended to `v`. Each piece gets corners of
// its own: the rasteriser takes two triangles sharing two corners for a rectangle, and two
// pieces so paired lost one of them.
void AppendCutTriangle(std::vector<SDL_Vertex>& v, std::vector<int>& out, int a, int b, int c,
                       int cuts) {
    // Extent of the three corners along one coordinate, which the accessor passed in picks out.
    auto span = [&](auto member) {
        float lo = std::min({member(v[a]), member(v[b]), member(v[c])});
        float hi = std::max({member(v[a]), member(v[b]), member(v[c])});
        return hi - lo;
    };
    float wide = span([](const SDL_Vertex& p) { return p.position.x; });
    float tall = span([](const SDL_Vertex& p) { return p.position.y; });
    if (cuts >= kMaxTriangleCuts || std::max(wide, tall) <= kSoftwareTriangleSpan) {
        // A triangle that was small enough from the start keeps its own indices and adds no
        // vertices. Only pieces made by cutting need copied corners.
        if (cuts == 0) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        int first = static_cast<int>(v.size());
        for (int corner : {a, b, c}) {
            SDL_Vertex copy = v[corner];
            v.push_back(copy);
        }
        out.insert(out.end(), {first, first + 1, first + 2});
        return;
    }
    // Corners are handled as indices, not references, because `v` grows here and in the recursion
    // and may move its storage.
    int ab = static_cast<int>(v.size());
    v.push_back(Midpoint(v[a], v[b]));
    v.push_back(Midpoint(v[b], v[c]));
    v.push_back(Midpoint(v[c], v[a]));
    int bc = ab + 1, ca = ab + 2;
    // Three corner pieces and the middle one tile the parent, each with half its spans. A triangle
    // 1000 wide and 600 tall goes to 500, then 250, and ends as 16 pieces after two levels.
    AppendCutTriangle(v, out, a, ab, ca, cuts + 1);
    AppendCutTriangle(v, out, ab, b, bc, cuts + 1);
    AppendCutTriangle(v, out, ca, bc, c, cuts + 1);
    AppendCutTriangle(v, out, ab, bc, ca, cuts + 1);
}

uint8_t Channel(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f);
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Folds one more value into a running hash. The result depends on the order of the calls, so the
// same fields must be mixed in the same order for a key to be found again.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Hashes byte by byte; the cast to uint8_t keeps bytes above 127 from being sign-extended, so the
// hash is the same whether char is signed or not. Different texts can share a hash, which is why
// TextFor compares the stored text too.
uint64_t HashText(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (char c : text)
        h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return h;
}

bool AxisAligned(const Affine& t) {
    return std::fabs(t.b) <= 1e-4f * std::fabs(t.a) && std::fabs(t.c) <= 1e-4f * std::fabs(t.d);
}

// The pixels an unturned quad covers. Each edge is rounded on its own, so quads that share an
// edge (the cells of a sliced sprite, tiles) meet without a gap or an overlap.
SDL_Rect SnappedRect(const Affine& t) {
    // Either scale may be negative (d usually is, as y is flipped), so the edges are sorted first.
    // From tx = 10.4 and a = 20.3 the edges 10.4 and 30.7 round to 10 and 31, giving width 21; a
    // neighbour starting at 30.7 also starts at 31.
    float x0 = std::min(t.tx, t.tx + t.a), x1 = std::max(t.tx, t.tx + t.a);
    float y0 = std::min(t.ty, t.ty + t.d), y1 = std::max(t.ty, t.ty + t.d);
    int ix0 = static_cast<int>(std::lround(x0)), ix1 = static_cast<int>(std::lround(x1));
    int iy0 = static_cast<int>(std::lround(y0)), iy1 = static_cast<int>(std::lround(y1));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Returns null when SDL cannot make the surface; otherwise the caller must free it.
SDL_Surface* NewClearSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // White with zero alpha, so blending white glyphs in never darkens their edges.
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
}

}  // namespace

// Holds the drawing state and owns every cached texture. The destructor body runs before the
// members are destroyed, so `ctx` still keeps the context alive while the textures are released.
struct SdlRenderer::Impl {
    std::shared_ptr<SdlContext> ctx;

    // A plain handle that does not free itself: copying it shares the texture, and removal has to
    // go through DropPicture so that the texture and the byte count are both dealt with.
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastUsed = 0;
    };
    // One laid-out block of text. The request (text, sizes, style, align) is stored beside the
    // textures so that a hash match can be verified. Colour is no part of it: glyphs are rendered
    // white and tinted when drawn, so one entry serves every colour.
    struct TextTexture {
        std::string text;
        int pixels = 0, outline = 0, wrap = 0;
        FontStyle style = FontStyle::Regular;
        TextAlign align = TextAlign::MiddleCenter;
        SDL_Texture* fill = nullptr;
        SDL_Texture* outlineTexture = nullptr;
        int width = 0, height = 0;          // block pixels, outline included
        int textWidth = 0, textHeight = 0;  // without outline
        int lastUsed = 0;
    };
    // Keyed by picture id and scale step, so one picture may be held at several sizes.
    std::unordered_map<uint64_t, PictureTexture> pictures;
    size_t pictureBytes = 0;  // pixels held in `pictures`, four bytes each
    std::unordered_map<uint64_t, TextTexture> texts;
    // Scratch buffers reused between draws to save allocations. Whoever fills `vertices` clears it
    // first, since Geometry may have left extra cut corners at its end.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<int> cutIndices;
    bool software = false;  // SDL's own rasteriser, which needs large triangles cut
    TextLayout layout;
    std::string lineText;
    Stats stats;
    // Counts calls of Draw, not time; all ages in the caches are measured in it.
    int frame = 0;
    int outWidth = 0, outHeight = 0;
    // Mirror of the clip last given to SDL, used by SetClip to skip repeated calls. `clip` means
    // something only while `clipOn` is true, and the clip must be changed through SetClip alone or
    // the two drift apart.
    bool clipOn = false;
    SDL_Rect clip{};

    ~Impl() {
        for (auto& [k, p] : pictures)
            SDL_DestroyTexture(p.texture);
        for (auto& [k, t] : texts)
            FreeText(t);
    }

    // Releases the textures but leaves the map entry, which the caller must erase or clear. The
    // handles are nulled so that a second call does nothing.
    static void FreeText(TextTexture& t) {
        if (t.fill) SDL_DestroyTexture(t.fill);
        if (t.outlineTexture) SDL_DestroyTexture(t.outlineTexture);
        t.fill = t.outlineTexture = nullptr;
    }

    SDL_Renderer* r() const { return ctx->renderer; }

    void Draw(const DrawList& list, const RenderView& view);
    bool ApplyClip(const DrawItem& item, const Affine& toPixels);
    void SetClip(const SDL_Rect* rect);
    void DrawQuad(const DrawItem& item, const Affine& toPixels);
    void DrawMesh(const DrawList& list, const DrawItem& item, const Affine& toPixels);
    void DrawText(const DrawList& list, const DrawItem& item, const Affine& toPixels);
    void DrawTexture(SDL_Texture* texture, int tw, int th, const Affine& t, const Rect& uv,
                     Color c);
    void FillQuad(const Affine& t, Color c);
    void Geometry(SDL_Texture* texture, const int* quadIndices, int count);
    PictureTexture* PictureFor(TextureId id, float scale);
    float WantedScale(TextureId id, const Affine& t, const Rect& uv, float hint) const;
    TextTexture* TextFor(std::string_view text, int pixels, FontStyle style, int outline, int wrap,
                         TextAlign align);
    void Sweep();
    // The cast comes first so the whole product is computed in size_t: 1024 by 512 gives 2097152.
    static size_t BytesOf(const PictureTexture& p) {
        return static_cast<size_t>(p.width) * p.height * 4;
    }
    // The bytes are subtracted while the entry still exists. Erasing invalidates only this
    // iterator, so a loop must fetch its successor before calling.
    void DropPicture(std::unordered_map<uint64_t, PictureTexture>::iterator it) {
        pictureBytes -= BytesOf(it->second);
        SDL_DestroyTexture(it->second.texture);
        pictures.erase(it);
    }
    void DropUnusedPictures(uint64_t keep);
};

// The frame number goes up first, so everything drawn below is stamped with the current frame.
// Items are painted in list order, later ones over earlier ones.
void SdlRenderer::Impl::Draw(const DrawList& list, const RenderView& view) {
    ++frame;
    SDL_GetRendererOutputSize(r(), &outWidth, &outHeight);
    // Screen pixels -> output pixels, y down. They match unless the window is being resized.
    Affine flip;
    // With an output and a screen both 720 high, d is -1 and ty is 720, so y = 0 lands on 720 and
    // y = 720 on 0. The lower bound of 1 avoids dividing by zero for an empty screen size.
    flip.a = outWidth / std::max(1.f, view.screenSize.x);
    flip.d = -outHeight / std::max(1.f, view.screenSize.y);
    flip.ty = static_cast<float>(outHeight);
    const Affine worldToPixels = flip * view.worldToScreen;

    SetClip(nullptr);
    SDL_Color bg = ToSdl(view.background);
    SDL_SetRenderDrawBlendMode(r(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r(), bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r());
    // Clearing replaces the target with an opaque colour; from here on fills and untextured
    // triangles must honour their alpha, which the renderer's draw blend mode decides.
    SDL_SetRenderDrawBlendMode(r(), SDL_BLENDMODE_BLEND);

    for (size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        // Without a camera there is no usable world transform, so world items are skipped while
        // screen items are still drawn.
        if (item.state.space == DrawSpace::World && !view.hasCamera) continue;
        const Affine& toPixels = item.state.space == DrawSpace::World ? worldToPixels : flip;
        if (!ApplyClip(item, toPixels)) continue;
        switch (item.kind) {
            case DrawKind::Quad:
                DrawQuad(item, toPixels);
                break;
            case DrawKind::Mesh:
                DrawMesh(list, item, toPixels);
                break;
            case DrawKind::Text:
                DrawText(list, item, toPixels);
                break;
        }
    }
    SetClip(nullptr);
    // An offscreen context has no window and nothing to present; its pixels stay in the surface
    // for ReadPixels.
    if (ctx->window) SDL_RenderPresent(r());
    if (frame % kSweepEvery == 0) Sweep();
}

// Sets the clip, or removes it for null, calling SDL only when something changes. Runs of items
// with the same clip therefore cost one call.
void SdlRenderer::Impl::SetClip(const SDL_Rect* rect) {
    if (!rect) {
        if (clipOn) SDL_RenderSetClipRect(r(), nullptr);
        clipOn = false;
        return;
    }
    if (clipOn && SDL_RectEquals(rect, &clip)) return;
    clip = *rect;
    clipOn = true;
    SDL_RenderSetClipRect(r(), &clip);
}

// False when the item's clip rectangle leaves nothing to draw.
bool SdlRenderer::Impl::ApplyClip(const DrawItem& item, const Affine& toPixels) {
    if (!item.state.clipped) {
        SetClip(nullptr);
        return true;
    }
    const Rect& c = item.state.clip;
    // The y flip swaps top and bottom, so the corners are sorted again after mapping: on a 720
    // high screen, a clip from y = 20 to 70 becomes rows 650 to 700.
    Vector3 a = toPixels.Apply(Vector3{c.x, c.y, 0});
    Vector3 b = toPixels.Apply(Vector3{c.xMax(), c.yMax(), 0});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, outWidth);
    y1 = std::min(y1, outHeight);
    // An empty or wholly offscreen clip ends here and the item is skipped. The earlier clip stays
    // set, which does not matter because each drawn item sets its own.
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SetClip(&rect);
    return true;
}

// Output pixels per natural picture pixel, taking the larger axis so neither comes out blurred. A
// whole 64 by 64 picture drawn at 128 by 64 wants max(2, 1) = 2; showing only half its width
// doubles the first figure to 4. A positive hint overrides this, and an unknown picture gets 1.
// The small lower bounds prevent a division by zero for an empty uv.
float SdlRenderer::Impl::WantedScale(TextureId id, const Affine& t, const Rect& uv,
                                     float hint) const {
    if (hint > 0) return hint;
    const TextureStore::Entry* e = TextureStore::Get().Find(id);
    if (!e) return 1;
    float spanX = std::hypot(t.a, t.b), spanY = std::hypot(t.c, t.d);
    float natX = std::max(std::fabs(uv.width) * e->width, 1e-3f);
    float natY = std::max(std::fabs(uv.height) * e->height, 1e-3f);
    return std::max(spanX / natX, spanY / natY);
}

// Finds or makes the texture of a picture near the wanted scale; an unknown id gets the
// placeholder. Returns null when rasterising or uploading fails, and as nothing is cached then,
// the next draw tries again. The pointer stays valid until its entry is dropped, as rehashing does
// not move map nodes.
SdlRenderer::Impl::PictureTexture* SdlRenderer::Impl::PictureFor(TextureId id, float scale) {
    TextureStore& store = TextureStore::Get();
    const TextureStore::Entry* entry = store.Find(id);
    if (!entry) id = kPlaceholderTexture;
    int step = 0;
    float q = 1;
    if (store.IsScalable(id)) {
        // No picture is made larger than the output: one drawn larger (a giant filling the
        // screen) is stretched a little instead of held at tens of megabytes per size.
        int longest = entry ? std::max(entry->width, entry->height) : 0;
        // With a 1920 by 1080 output, a picture whose longest side is 2048 is held to a scale of
        // 1920 / 2048 = 0.9375.
        if (longest > 0)
            scale = std::min(scale, static_cast<float>(std::max({outWidth, outHeight, 1})) /
                                        static_cast<float>(longest));
        q = TextureStore::QuantiseScale(scale);
        // Four steps per doubling: a scale of 2 gives step 4, 1 gives 0 and 0.5 gives -4.
        step = static_cast<int>(std::lround(std::log2(q) * 4.f));
    }
    // The low byte holds the step shifted by 128 so that negative steps fit: step -4 is stored as
    // 124. It has room for steps from -128 to 127. Pictures that cannot be scaled stay at step 0
    // and share one texture for all sizes.
    uint64_t key = (static_cast<uint64_t>(id) << 8) | static_cast<uint8_t>(step + 128);
    auto it = pictures.find(key);
    if (it == pictures.end()) {
        SDL_Surface* s = store.Rasterise(id, q);
        if (!s) return nullptr;
        PictureTexture p;
        p.texture = SDL_CreateTextureFromSurface(r(), s);
        p.width = s->w;
        p.height = s->h;
        SDL_FreeSurface(s);
        if (!p.texture) {
            Log::Error(fmt::format("[Render] Cannot make a texture: {}", SDL_GetError()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(
            p.texture, id == kPlaceholderTexture ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        ++stats.picturesRasterised;
        stats.largestPictureSide = std::max({stats.largestPictureSide, p.width, p.height});
        it = pictures.emplace(key, p).first;
        pictureBytes += BytesOf(p);
        // The new entry has not been stamped yet and would look like the oldest of all, so its key
        // is passed to be spared. Dropping others leaves `it` valid.
        if (pictureBytes > kPictureBudgetBytes) DropUnusedPictures(key);
    }
    it->second.lastUsed = frame;
    return &it->second;
}

// Fills the unit square as mapped by `t`. The unturned case uses snapped pixel edges; a turned one
// goes through Geometry as two triangles.
void SdlRenderer::Impl::FillQuad(const Affine& t, Color c) {
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (AxisAligned(t)) {
        SDL_Rect dst = SnappedRect(t);
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_SetRenderDrawColor(r(), col.r, col.g, col.b, col.a);
        SDL_RenderFillRect(r(), &dst);
        return;
    }
    vertices.clear();
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (auto& c2 : corners) {
        Vector3 p = t.Apply(Vector3{c2[0], c2[1], 0});
        vertices.push_back({{p.x, p.y}, col, {0, 0}});
    }
    // The two triangles share the diagonal between corners 1 and 2, and together cover the square.
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    Geometry(nullptr, kQuad, 6);
}

// Draws the `uv` part of a texture over the unit square mapped by `t`. uv runs upwards while
// texture rows run downwards, hence each 1 - v below.
void SdlRenderer::Impl::DrawTexture(SDL_Texture* texture, int tw, int th, const Affine& t,
                                    const Rect& uv, Color c) {
    SDL_Color col = ToSdl(c);
    if (col.a == 0 || !texture) return;
    float uA = uv.x, uB = uv.x + uv.width, vA = uv.y, vB = uv.y + uv.height;
    if (AxisAligned(t)) {
        SDL_Rect dst = SnappedRect(t);
        if (dst.w <= 0 || dst.h <= 0) return;
        int sx0 = static_cast<int>(std::lround(std::min(uA, uB) * tw));
        int sx1 = static_cast<int>(std::lround(std::max(uA, uB) * tw));
        // For a texture 64 rows high, v from 0 to 0.25 selects rows 48 to 64, the bottom quarter.
        int sy0 = static_cast<int>(std::lround((1 - std::max(vA, vB)) * th));
        int sy1 = static_cast<int>(std::lround((1 - std::min(vA, vB)) * th));
        // At least one texel is taken, so a very thin uv strip still has something to stretch over
        // the target.
        SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
        // Both rectangles were sorted, which loses any mirroring, so it is worked out here. A
        // mirrored transform and a negative uv size cancel each other. Upright content has a
        // negative d because pixel y runs down, so the vertical test is on d > 0.
        bool flipH = (t.a < 0) != (uv.width < 0);
        bool flipV = (t.d > 0) != (uv.height < 0);
        SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(texture, col.a);
        if (!flipH && !flipV) {
            SDL_RenderCopy(r(), texture, &src, &dst);
        } else {
            int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(r(), texture, &src, &dst, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // Turned or skewed: two textured triangles, tinted through the vertex colour.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    vertices.clear();
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (auto& c2 : corners) {
        Vector3 p = t.Apply(Vector3{c2[0], c2[1], 0});
        float u = c2[0] == 0 ? uA : uB;
        float v = c2[1] == 0 ? vA : vB;
        vertices.push_back({{p.x, p.y}, col, {u, 1 - v}});
    }
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    Geometry(texture, kQuad, 6);
}

// The item's transform places the unit square in its space, and `toPixels` takes it on to the
// output. An item without a texture is filled with its colour; one whose texture cannot be made is
// skipped.
void SdlRenderer::Impl::DrawQuad(const DrawItem& item, const Affine& toPixels) {
    Affine t = toPixels * item.transform;
    if (item.texture == kNoTexture) {
        FillQuad(t, item.color);
        return;
    }
    float scale = WantedScale(item.texture, t, item.uv, item.rasterScale);
    PictureTexture* p = PictureFor(item.texture, scale);
    if (!p) return;
    DrawTexture(p->texture, p->width, p->height, t, item.uv, item.color);
}

void SdlRenderer::Impl::DrawMesh(const DrawList& list, const DrawItem& item,
                                 const Affine& toPixels) {
    if (item.count < 3) return;
    const auto& src = list.vertices();
    const auto& idx = list.indices();
    // Only the vertices between the lowest and highest index used are converted, and the indices
    // are shifted to match: 40, 41, 42, 42, 41, 43 become 0, 1, 2, 2, 1, 3 over four vertices. The
    // item's index range must lie inside the list.
    uint32_t lo = UINT32_MAX, hi = 0;
    for (uint32_t i = item.first; i < item.first + item.count; ++i) {
        lo = std::min(lo, idx[i]);
        hi = std::max(hi, idx[i]);
    }
    vertices.clear();
    indices.clear();
    float minX = 1e30f, maxX = -1e30f, minU = 1e30f, maxU = -1e30f;
    for (uint32_t i = lo; i <= hi; ++i) {
        const Vertex& v = src[i];
        Vector3 p = toPixels.Apply(Vector3{v.position});
        vertices.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, 1 - v.uv.y}});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    for (uint32_t i = item.first; i < item.first + item.count; ++i)
        indices.push_back(static_cast<int>(idx[i] - lo));
    SDL_Texture* texture = nullptr;
    if (item.texture != kNoTexture) {
        // Rasterise at the size the picture covers across the mesh.
        float scale = 1;
        // A mesh 300 pixels wide that shows u from 0 to 0.5 of a 200 wide picture covers 100
        // picture pixels, so the scale is 3. The lower bound avoids dividing by zero when u does
        // not vary.
        if (const TextureStore::Entry* e = TextureStore::Get().Find(item.texture))
            scale = (maxX - minX) / std::max((maxU - minU) * e->width, 1e-3f);
        PictureTexture* p = PictureFor(item.texture, scale);
        if (!p) return;
        texture = p->texture;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    Geometry(texture, indices.data(), static_cast<int>(indices.size()));
}

// Draws the triangles `indices` of `vertices`.
void SdlRenderer::Impl::Geometry(SDL_Texture* texture, const int* triangleIndices, int count) {
    // Cutting appends to `vertices`, so it has to finish before the data pointer and size are read
    // for SDL below. An incomplete triangle at the end of the indices is left out.
    if (software) {
        cutIndices.clear();
        for (int i = 0; i + 2 < count; i += 3)
            AppendCutTriangle(vertices, cutIndices, triangleIndices[i], triangleIndices[i + 1],
                              triangleIndices[i + 2], 0);
        triangleIndices = cutIndices.data();
        count = static_cast<int>(cutIndices.size());
    }
    SDL_RenderGeometry(r(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       triangleIndices, count);
}

// Finds or renders a block of text. Layout is done once per distinct request, and the returned
// pointer stays valid until the entry is erased. Returns null, caching nothing, when the font is
// not available.
SdlRenderer::Impl::TextTexture* SdlRenderer::Impl::TextFor(std::string_view text, int pixels,
                                                           FontStyle style, int outline, int wrap,
                                                           TextAlign align) {
    uint64_t key = HashText(text);
    key = Mix(key, static_cast<uint64_t>(pixels));
    // Shifting the outline by eight bits keeps the style in the low byte, so the two do not
    // overlap; wrap and align are packed the same way.
    key = Mix(key, static_cast<uint64_t>(outline) << 8 | static_cast<uint64_t>(style));
    key = Mix(key, static_cast<uint64_t>(wrap) << 8 | static_cast<uint64_t>(align));
    auto it = texts.find(key);
    if (it != texts.end()) {
        TextTexture& t = it->second;
        // A matching hash alone is not proof, so every part of the request is compared, the text
        // last because it costs the most.
        if (t.pixels == pixels && t.outline == outline && t.wrap == wrap && t.style == style &&
            t.align == align && t.text == text) {
            t.lastUsed = frame;
            return &t;
        }
        FreeText(t);  // a hash collision: the newer text takes the slot
        texts.erase(it);
    }

    FontLibrary& fonts = FontLibrary::Get();
    TTF_Font* font = fonts.Font(style, pixels);
    if (!font) return nullptr;
    // Without an outline font no ring is made, and the text is shown without its outline.
    TTF_Font* outlineFont = outline > 0 ? fonts.Font(style, pixels, outline) : nullptr;
    fonts.Layout(text, style, pixels, wrap, layout);

    TextTexture entry;
    entry.text.assign(text);
    entry.pixels = pixels;
    entry.outline = outline;
    entry.wrap = wrap;
    entry.style = style;
    entry.align = align;
    entry.textWidth = layout.width;
    entry.textHeight = layout.height;
    // Room is left for the outline on both sides: a 100 by 20 layout with an outline of 2 gives
    // textures of 104 by 24.
    entry.width = layout.width + 2 * outline;
    entry.height = layout.height + 2 * outline;
    entry.lastUsed = frame;
    // Text with nothing to show is still cached, without textures, so it is not laid out again
    // every frame; DrawText then skips it.
    if (layout.width > 0 && layout.height > 0) {
        SDL_Surface* fill = NewClearSurface(entry.width, entry.height);
        SDL_Surface* ring = outlineFont ? NewClearSurface(entry.width, entry.height) : nullptr;
        const SDL_Color white{255, 255, 255, 255};
        for (size_t j = 0; j < layout.lines.size() && fill; ++j) {
            const TextLine& line = layout.lines[j];
            if (line.length == 0) continue;
            // SDL_ttf needs a null-terminated string, which a slice of a string_view is not, so
            // each line is copied into the reused buffer.
            lineText.assign(text.substr(line.offset, line.length));
            int x = static_cast<int>(std::lround(AlignLine(align, layout.width, line.width)));
            int y = static_cast<int>(j) * layout.lineSkip;
            if (SDL_Surface* g = TTF_RenderUTF8_Blended(font, lineText.c_str(), white)) {
                // Plain glyphs are moved in by the outline width, while the outlined ones below
                // start at x, y because they already extend that far on each side. This keeps the
                // two layers centred on each other.
                SDL_Rect at{x + outline, y + outline, g->w, g->h};
                SDL_BlitSurface(g, nullptr, fill, &at);
                SDL_FreeSurface(g);
            }
            if (ring) {
                if (SDL_Surface* g = TTF_RenderUTF8_Blended(outlineFont, lineText.c_str(), white)) {
                    SDL_Rect at{x, y, g->w, g->h};
                    SDL_BlitSurface(g, nullptr, ring, &at);
                    SDL_FreeSurface(g);
                }
            }
        }
        if (fill) {
            entry.fill = SDL_CreateTextureFromSurface(r(), fill);
            SDL_FreeSurface(fill);
        }
        if (ring) {
            entry.outlineTexture = SDL_CreateTextureFromSurface(r(), ring);
            SDL_FreeSurface(ring);
        }
        for (SDL_Texture* t : {entry.fill, entry.outlineTexture}) {
            if (!t) continue;
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        ++stats.textsRasterised;
    }
    // The slot is free here, as a colliding entry was erased above, so emplace does insert.
    return &texts.emplace(key, std::move(entry)).first->second;
}

// Renders text at a whole pixel size near its size on screen, then scales the block back to the
// item's units. Nothing is drawn if the block has no fill texture.
void SdlRenderer::Impl::DrawText(const DrawList& list, const DrawItem& item,
                                 const Affine& toPixels) {
    Affine t = toPixels * item.transform;
    float pixelsPerUnit = std::hypot(t.c, t.d);
    int pixels = FontLibrary::QuantisePixels(item.size * pixelsPerUnit);
    if (pixels < 2) return;  // too small to read
    // Uses the quantised size, so the block keeps its intended extent: if a size of 10 units
    // covering 31 pixels were rendered at 32, each texture pixel would stand for 0.3125 units.
    float unitsPerPixel = item.size / pixels;
    int outline =
        item.outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(item.outlineWidth / unitsPerPixel)))
            : 0;
    // Rounded down so that a wrapped line does not exceed the width asked for. The minimum of 1
    // keeps a tiny width from turning into 0, the value used when no width is set.
    int wrap = item.maxWidth > 0
                   ? std::max(1, static_cast<int>(std::floor(item.maxWidth / unitsPerPixel)))
                   : 0;
    TextTexture* text = TextFor(list.TextOf(item), pixels, item.style, outline, wrap, item.align);
    if (!text || !text->fill) return;
    Rect box =
        AlignBlock(item.align, text->textWidth * unitsPerPixel, text->textHeight * unitsPerPixel);
    // The box is aligned by the text alone and then widened by the outline, so adding an outline
    // does not shift the letters.
    float pad = outline * unitsPerPixel;
    Affine q = t * Affine::Rect(box.x - pad, box.y - pad, text->width * unitsPerPixel,
                                text->height * unitsPerPixel);
    const Rect whole{0, 0, 1, 1};
    // The outline goes first so that the fill covers its inner part.
    if (text->outlineTexture) {
        Color oc = item.outlineColor;
        oc.a *= item.color.a;  // a fading label fades its outline with it
        DrawTexture(text->outlineTexture, text->width, text->height, q, whole, oc);
    }
    DrawTexture(text->fill, text->width, text->height, q, whole, item.color);
}

// Over the budget: the pictures unused longest go first, down to the budget or to the
// pictures drawn lately (and `keep`, just made).
void SdlRenderer::Impl::DropUnusedPictures(uint64_t keep) {
    // Each pass searches for the oldest picture that may go. In frame 100, one drawn in frame 99
    // is kept and one drawn in frame 98 can be dropped. When no candidate is left the loop stops,
    // even if the cache is still over the budget.
    while (pictureBytes > kPictureBudgetBytes) {
        auto oldest = pictures.end();
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            if (it->first != keep && frame - it->second.lastUsed >= kPictureRecentFrames &&
                (oldest == pictures.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == pictures.end()) return;
        DropPicture(oldest);
    }
}

void SdlRenderer::Impl::Sweep() {
    [[maybe_unused]] size_t freedBytes = 0;
    for (auto it = pictures.begin(); it != pictures.end();) {
        // Taken before DropPicture, which erases the current entry and makes `it` unusable.
        auto next = std::next(it);
        if (frame - it->second.lastUsed > kPictureKeepFrames) {
            freedBytes += BytesOf(it->second);
            DropPicture(it);
        }
        it = next;
    }
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > kTextKeepFrames) {
            // Entries have no destructor of their own, so the textures must be released before the
            // entry is erased.
            FreeText(it->second);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
#if defined(__GLIBC__)
    // Large pictures let go stay with the allocator, not the system, unless it is told: a
    // boss finale's giant would otherwise keep its megabytes for the rest of the run.
    if (freedBytes >= kTrimAfterBytes) malloc_trim(0);
#endif
}

// ---- SdlRenderer ----

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    // One check after both steps covers both failures, since the renderer is only attempted once
    // the surface exists.
    auto ctx = std::make_shared<SdlContext>();
    ctx->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
    if (ctx->surface) ctx->renderer = SDL_CreateSoftwareRenderer(ctx->surface);
    if (!ctx->renderer) {
        Log::Error(fmt::format("[Render] Cannot make an offscreen renderer: {}", SDL_GetError()));
        return nullptr;
    }
    ctx->rendererName = "software (offscreen)";
    return std::make_unique<SdlRenderer>(std::move(ctx));
}

// The output size is read at once so it is known before the first Draw. A window's renderer can
// also turn out to be SDL's software one, so the flag is asked for here instead of assumed; if the
// query fails, triangles are not cut.
SdlRenderer::SdlRenderer(std::shared_ptr<SdlContext> context) : impl_(std::make_unique<Impl>()) {
    impl_->ctx = std::move(context);
    SDL_GetRendererOutputSize(impl_->r(), &impl_->outWidth, &impl_->outHeight);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->r(), &info) == 0)
        impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Defined here because Impl must be a complete type where its unique_ptr is destroyed.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(const DrawList& list, const RenderView& view) {
    impl_->Draw(list, view);
}

// Empties both caches and reports what was held. Nothing is lost for good: later draws rasterise
// what they need again. Counts and bytes are read first, because dropping the pictures lowers
// `pictureBytes`.
ReleasedMemory SdlRenderer::ReleaseRebuildable() {
    ReleasedMemory freed;
    freed.items = impl_->pictures.size() + impl_->texts.size();
    freed.bytes = impl_->pictureBytes;
    while (!impl_->pictures.empty())
        impl_->DropPicture(impl_->pictures.begin());
    for (auto& [key, text] : impl_->texts) {
        // Added up before FreeText clears the outline handle that decides the factor: a 104 by 24
        // block with an outline counts 104 * 24 * 4 * 2 = 19968 bytes.
        freed.bytes +=
            static_cast<size_t>(text.width) * text.height * 4 * (text.outlineTexture ? 2 : 1);
        Impl::FreeText(text);
    }
    impl_->texts.clear();
#if defined(__GLIBC__)
    malloc_trim(0);  // hand the freed pages back to the system, not only to the allocator
#endif
    return freed;
}

bool SdlRenderer::ShowsFrames() const {
    return !impl_->ctx->hidden;
}

std::string_view SdlRenderer::name() const {
    return impl_->ctx->rendererName;
}

// Asks SDL for the current size, as `outWidth` is refreshed only by Draw and may lag behind a
// resize.
int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r(), &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r(), &w, &h);
    return h;
}

// Copies the render target into tightly packed rows, w * 4 bytes each, with red in the highest
// byte of every 32-bit value. An empty capture is returned for an empty output or a failed read.
FrameCapture SdlRenderer::ReadPixels() const {
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(impl_->r(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), w * 4) !=
        0) {
        Log::Error(fmt::format("[Render] Cannot read the frame back: {}", SDL_GetError()));
        return {};
    }
    return FrameCapture(w, h, std::move(pixels));
}

// Combines the running totals kept while drawing with the cache sizes at the moment of the call.
SdlRenderer::Stats SdlRenderer::stats() const {
    Stats s = impl_->stats;
    s.cachedTextures = static_cast<int>(impl_->pictures.size());
    s.cachedTexts = static_cast<int>(impl_->texts.size());
    s.cachedPictureBytes = impl_->pictureBytes;
    return s;
}

}  // namespace platform
