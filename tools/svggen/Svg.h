#pragma once
// Svg: one picture being drawn, written out as plain SVG that SDL2_image's rasteriser reads
// well: paths and basic shapes, groups with transforms, flat colours and at most a simple
// linear gradient. Colours are palette names (Palette.h); outlines are ink with round joins.
// Coordinates are picture pixels, y down, as in SVG.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Shapes.h"

namespace svggen {

// How a shape is painted. Colours are palette names, "none", or a gradient from
// Svg::LinearGradient. A negative width means the outline width in force.
struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double width = -1;
    double opacity = 1;
    bool evenOdd = false;  // inner subpaths cut holes (rings, keyholes)
};

// A filled shape with the ink outline.
Paint Fill(std::string_view colour, double opacity = 1);
// A filled shape without outline (shading, highlights).
Paint Flat(std::string_view colour, double opacity = 1);
// A line only.
Paint Stroke(std::string_view colour = "ink", double width = -1, double opacity = 1);
// The same paint with holes cut by inner subpaths.
Paint Holed(Paint paint);

// Picks the paint of a colour: outlined (Fill) or fill only (Flat).
using Painter = std::function<Paint(std::string_view colour)>;
// Draws `shapes` twice: every shape with its outline, then every fill alone on top, so shapes
// that touch read as one outlined silhouette with no seams inside.
void Silhouette(const std::function<void(const Painter&)>& shapes);
// A line `width` wide that takes part in a Silhouette: wider and ink in the outlined pass,
// the colour in the fill pass. `outline` is the outline width in force (Svg::Outline()).
Paint ThickLine(const Painter& paint, std::string_view colour, double width, double outline);

class Svg {
public:
    // `outline`: the ink outline width in picture pixels.
    Svg(double width, double height, double outline = 7);

    double Width() const { return width; }
    double Height() const { return height; }
    // Outline width in the units of the innermost open group, so an outline drawn inside a
    // scaled group keeps its width on the picture.
    double Outline() const { return outlineStack.back(); }

    void Path(std::string_view d, const Paint& paint);
    void Rect(double x, double y, double w, double h, double radius, const Paint& paint);
    void Circle(double cx, double cy, double r, const Paint& paint);
    void Ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
    void Polygon(const std::vector<Point>& points, const Paint& paint);
    void Polyline(const std::vector<Point>& points, const Paint& paint);
    void Line(double x1, double y1, double x2, double y2, const Paint& paint);
    // A thick coloured stroke along `d` with the ink outline around it (handles, fuses,
    // shackles, bolts).
    void Tube(std::string_view d, std::string_view colour, double width);

    // A linear gradient between two points (picture units of the current group); returns the
    // fill to use ("url(#g1)"). Stops are (offset 0..1, palette name).
    std::string LinearGradient(double x1, double y1, double x2, double y2,
                               const std::vector<std::pair<double, std::string>>& stops);

    // Opens a group with an SVG transform. `scale` is how much the transform enlarges (1 for
    // moves and turns), so outlines inside are drawn thinner to keep their width.
    void Begin(std::string_view transform, double scale = 1);
    void End();
    // Opens a group that moves the origin to (x, y), turns by `degrees` and scales.
    void BeginPlaced(double x, double y, double scale, double degrees = 0);

    std::string Text() const;

private:
    std::string Attributes(const Paint& paint) const;

    double width, height;
    std::vector<double> outlineStack;
    std::string defs, body;
    int gradientCount = 0;
};

}  // namespace svggen
