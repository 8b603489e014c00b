#pragma once
// DrawList: everything one frame draws, as a flat list of items that the render system sorts
// and hands to a backend (SDL window, offscreen software surface, or null).
//
// How to draw (screen components, skeletons, world renderers all do the same):
//   1. Implement DrawSource (DrawSource.h) and register it while enabled:
//        RenderSystem::Get().AddSource(this) in OnEnable, RemoveSource(this) in OnDisable.
//   2. In Submit(list, view) add items. Each item carries a DrawState:
//        space         World (units, transformed by the main camera) or Screen (pixels of the
//                      window's drawable, origin bottom-left, y up, as Input reports them);
//        sortingLayer  SortingLayers::IdOf("Default" / "Tutorial" / "Top") (drawing order);
//        sortingOrder  order within the layer (higher on top);
//        depth         farther first: a larger depth is drawn earlier (world: the z position);
//        clip          optional axis-aligned rectangle in the item's own space; only the part
//                      inside it is drawn (masks, scroll lists).
//      Item kinds:
//        AddQuad          a textured or solid quad: picture region (uv, y up, 0..1; a negative
//                         width or height flips), a 2x3 transform mapping the unit square
//                         (0,0)-(1,1) onto the space (QuadTransform() builds one from a rect,
//                         a rotation and a pivot), and a colour with alpha (tint).
//        AddQuadWithHole  the same quad minus a rectangle (a dimming layer with a hole cut out
//                         around one element). The hole is given in the item's space.
//        AddTriangles     an indexed triangle mesh (filled images, radial fills), optional picture.
//        AddPolygon       a filled simple polygon (any winding, convex or not).
//        AddPolyline      an outline of the given width, open or closed.
//        AddText          a run of UTF-8 text ('\n' breaks lines, optional wrap width) with
//                         size, regular/bold, colour, outline colour and width, alignment.
//                         The text is copied; Fonts::Measure gives its bounds beforehand.
//   3. Items are drawn world space first, then screen space; within a space by sorting layer,
//      then order, then depth (farther first), then submission order.
//
// The list keeps its storage between frames, so a steady frame allocates nothing.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class DrawSpace : uint8_t { World, Screen };
enum class FontStyle : uint8_t { Regular, Bold };
// Where the text block sits relative to its anchor point, and how its lines line up.
enum class TextAlign : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawState {
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;  // SortingLayers id; 0 is "Default"
    int sortingOrder = 0;
    float depth = 0;
    bool clipped = false;
    Rect clip;  // in the item's space; used when `clipped`
    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    Vector2 position;  // in the item's space
    Vector2 uv;        // picture coordinates 0..1, y up
    Color color;
    bool operator==(const Vertex&) const = default;
};

struct QuadDesc {
    TextureId texture = kNoTexture;
    Rect uv{0, 0, 1, 1};
    Affine transform;  // unit square -> space
    Color color;
    // Picture pixels wanted per natural picture pixel when the picture is rasterised (SVG).
    // 0: worked out from the quad's size on screen.
    float rasterScale = 0;
};

struct TextDesc {
    std::string_view text;
    float size = 32;  // em height in the item's space units
    FontStyle style = FontStyle::Regular;
    Color color;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // in the item's space units; 0 = no outline
    TextAlign align = TextAlign::MiddleCenter;
    float maxWidth = 0;  // wrap width in space units; 0 = no wrapping
    // Text space (space units, y up, the anchor point at the origin) -> the item's space.
    Affine transform;
};

// A unit-square transform for the rectangle `r`, turned by `degrees` (counter-clockwise)
// about the point of `r` at `pivot` (0..1).
Affine QuadTransform(const Rect& r, float degrees = 0, Vector2 pivot = {0.5f, 0.5f});
// The axis-aligned box around `local` after the transform.
Rect TransformBounds(const Affine& t, const Rect& local);

enum class DrawKind : uint8_t { Quad, Mesh, Text };

// One item as the backends read it. Only the fields of its kind are meaningful.
struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    DrawState state;
    uint32_t sequence = 0;
    TextureId texture = kNoTexture;  // Quad, Mesh
    Color color;                     // Quad, Text (fill)
    Affine transform;                // Quad, Text
    Rect uv{0, 0, 1, 1};             // Quad
    float rasterScale = 0;           // Quad
    uint32_t first = 0, count = 0;   // Mesh: index range; Text: byte range of the text
    float size = 0;                  // Text
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::MiddleCenter;
    Color outlineColor;
    float outlineWidth = 0;
    float maxWidth = 0;
    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    void Clear();

    void AddQuad(const DrawState& state, const QuadDesc& quad);
    void AddQuadWithHole(const DrawState& state, const QuadDesc& quad, const Rect& hole);
    void AddTriangles(const DrawState& state, TextureId texture, std::span<const Vertex> vertices,
                      std::span<const uint16_t> indices);
    void AddPolygon(const DrawState& state, std::span<const Vector2> points, Color color,
                    const Affine& transform = {});
    void AddPolyline(const DrawState& state, std::span<const Vector2> points, float width,
                     Color color, bool closed, const Affine& transform = {});
    void AddText(const DrawState& state, const TextDesc& text);

    // Puts the items in drawing order (see the top of this file).
    void Sort();

    // The same items, meshes and texts in the same order: the same picture.
    bool operator==(const DrawList& other) const;

    // Reading, for backends and tests. Items() is in drawing order after Sort().
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const DrawItem& operator[](size_t i) const { return sorted_ ? items_[order_[i]] : items_[i]; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::string_view TextOf(const DrawItem& item) const {
        return {text_.data() + item.first, item.count};
    }

private:
    DrawItem& NewItem(const DrawState& state, DrawKind kind);
    void AddQuadPart(const DrawState& state, const QuadDesc& quad, Rect part);
    // One untextured mesh: `points` mapped by `transform`, in one colour, joined by the
    // triangles in scratchIndices_ (indices into `points`).
    void AddFlatMesh(const DrawState& state, std::span<const Vector2> points, Color color,
                     const Affine& transform);

    std::vector<DrawItem> items_;
    std::vector<uint32_t> order_;
    bool sorted_ = false;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<char> text_;
    std::vector<Vector2> scratchPoints_;
    std::vector<uint32_t> scratchIndices_;
};

}  // namespace platform
