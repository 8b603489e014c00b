#pragma once
// ShapeRenderer: a filled and/or outlined shape in the object's local space: a polygon of
// points, a circle, or a rounded rectangle. The outline is centred on the edge.

#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

enum class ShapeKind { Polygon, Circle, RoundedRect };

class ShapeRenderer : public Cloneable<ShapeRenderer, Renderer> {
public:
    ShapeKind shape = ShapeKind::Circle;
    std::vector<Vector2> points;  // Polygon, local units, either winding
    float radius = 0.5f;          // Circle
    Vector2 size{1, 1};           // RoundedRect, centred on the origin
    float cornerRadius = 0.1f;    // RoundedRect
    int segments = 0;             // edges of a circle (0: 48) or of each corner (0: 8)
    bool fill = true;
    Color color = Color::White();
    float outlineWidth = 0;  // local units; 0 = no outline
    Color outlineColor = Color::Black();

    // The shape's outline points in local space (what is filled and stroked).
    const std::vector<Vector2>& Outline() const;

    void Submit(DrawList& list, const RenderView& view) override;

private:
    struct Shape {
        ShapeKind shape = ShapeKind::Circle;
        float radius = 0, cornerRadius = 0;
        Vector2 size;
        int segments = -1;
        bool operator==(const Shape&) const = default;
    };
    mutable Shape built_;
    mutable std::vector<Vector2> outline_;
};

}  // namespace platform
