#pragma once
// Svg: one flat part picture, drawn in figure units with y up and the origin at the picture's
// bottom-left corner, written as plain SVG (paths and shapes only) at a fixed pixel density.
// Every filled shape gets the same bold dark outline unless asked otherwise.

#include <string>
#include <vector>

#include "SvgPath.h"
#include "platform/core/Math.h"

namespace figuregen {

class Svg {
public:
    static constexpr float kPixelsPerUnit = 200;
    static constexpr float kOutline = 0.024f;  // units: the outline every part shares

    // Size in units.
    Svg(float width, float height);

    float width() const { return width_; }
    float height() const { return height_; }

    // Fills are "#rrggbb" text; an empty stroke colour draws no outline.
    void Rect(float x, float y, float w, float h, const std::string& fill, float radius = 0);
    void Circle(float cx, float cy, float r, const std::string& fill);
    void Ellipse(float cx, float cy, float rx, float ry, const std::string& fill);
    void Polygon(const std::vector<platform::Vector2>& points, const std::string& fill);
    void Path(const SvgPath& path, const std::string& fill);
    // Outline-coloured stroke only (seams, mouths, brows), `width` in units.
    void Line(const SvgPath& path, float width, const std::string& color = "");

    // Shapes after this draw without an outline (highlights, shading) until Outlined().
    void Plain() { outlined_ = false; }
    void Outlined() { outlined_ = true; }
    // The opacity of fills after this (1 by default).
    void SetOpacity(float opacity) { opacity_ = opacity; }

    std::string Text() const;

private:
    std::string X(float x) const;
    std::string Y(float y) const;
    std::string L(float length) const;
    std::string Style(const std::string& fill) const;
    std::string PathData(const SvgPath& path) const;

    float width_, height_;
    bool outlined_ = true;
    float opacity_ = 1;
    std::vector<std::string> elements_;
};

}  // namespace figuregen
