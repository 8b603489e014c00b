/*
 * Builds one SVG picture as text. Drawing calls append elements to the body, later ones painting
 * over earlier ones, while gradients collect in a separate string that is put ahead of the body at
 * the end. Paints carry colour names until an element is written; only then are the colours and
 * the default outline width looked up. That width sits on a stack with one entry for the picture
 * and one for each open group, so Begin and End must pair up.
 */
#include "Svg.h"

#include <cstdio>

#include <fmt/format.h>

#include "Palette.h"

namespace svggen {

namespace {

std::string Colour(std::string_view name) {
    if (name == "none" || name.starts_with("url(")) return std::string(name);
    return Palette::Current().Hex(name);
}

}  // namespace

Paint Fill(std::string_view colour, double opacity) {
    // The width of -1 is resolved when the shape is written, so the same paint takes the outline
    // width of whichever group it is used in.
    return Paint{std::string(colour), "ink", -1, opacity};
}

Paint Flat(std::string_view colour, double opacity) {
    return Paint{std::string(colour), "none", 0, opacity};
}

Paint Stroke(std::string_view colour, double width, double opacity) {
    return Paint{"none", std::string(colour), width, opacity};
}

Paint Holed(Paint paint) {
    paint.evenOdd = true;
    return paint;
}

void Silhouette(const std::function<void(const Painter&)>& shapes) {
    // The callback runs twice and must draw the same shapes both times. The second pass covers the
    // parts of the outlines that lie inside a shape, leaving ink only around the whole.
    shapes([](std::string_view colour) { return Fill(colour); });
    shapes([](std::string_view colour) { return Flat(colour); });
}

Paint ThickLine(const Painter& paint, std::string_view colour, double width, double outline) {
    // Asks the painter for a paint to learn which pass is running: Fill has an ink stroke, Flat
    // has none. With width 10 and outline 7, the first pass draws 24 px of ink, of which 7 px stay
    // visible on each side.
    bool outlinedPass = paint(colour).stroke != "none";
    return outlinedPass ? Stroke("ink", width + 2 * outline) : Stroke(colour, width);
}

Svg::Svg(double width, double height, double outline)
    : width(width), height(height), outlineStack{outline} {}

std::string Svg::Attributes(const Paint& paint) const {
    std::string out = fmt::format("fill=\"{}\"", Colour(paint.fill));
    if (paint.stroke != "none") {
        double w = paint.width < 0 ? Outline() : paint.width;
        out += fmt::format(
            " stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
            Colour(paint.stroke), Num(w));
    }
    if (paint.evenOdd) out += " fill-rule=\"evenodd\"";
    if (paint.opacity < 1) out += fmt::format(" opacity=\"{}\"", Num(paint.opacity));
    return out;
}

void Svg::Path(std::string_view d, const Paint& paint) {
    body += fmt::format("<path d=\"{}\" {}/>\n", d, Attributes(paint));
}

void Svg::Rect(double x, double y, double w, double h, double radius, const Paint& paint) {
    std::string corner = radius > 0 ? fmt::format(" rx=\"{}\"", Num(radius)) : "";
    body += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"{} {}/>\n", Num(x),
                        Num(y), Num(w), Num(h), corner, Attributes(paint));
}

void Svg::Circle(double cx, double cy, double r, const Paint& paint) {
    body += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>\n", Num(cx), Num(cy), Num(r),
                        Attributes(paint));
}

void Svg::Ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    body += fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" {}/>\n", Num(cx), Num(cy),
                        Num(rx), Num(ry), Attributes(paint));
}

void Svg::Polygon(const std::vector<Point>& points, const Paint& paint) {
    body += fmt::format("<polygon points=\"{}\" {}/>\n", PointList(points), Attributes(paint));
}

void Svg::Polyline(const std::vector<Point>& points, const Paint& paint) {
    body += fmt::format("<polyline points=\"{}\" {}/>\n", PointList(points), Attributes(paint));
}

void Svg::Line(double x1, double y1, double x2, double y2, const Paint& paint) {
    body += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" {}/>\n", Num(x1), Num(y1),
                        Num(x2), Num(y2), Attributes(paint));
}

void Svg::Tube(std::string_view d, std::string_view colour, double width) {
    Path(d, Stroke("ink", width + 2 * Outline()));
    Path(d, Stroke(colour, width));
}

std::string Svg::LinearGradient(double x1, double y1, double x2, double y2,
                                const std::vector<std::pair<double, std::string>>& stops) {
    std::string id = fmt::format("g{}", ++gradientCount);
    defs += fmt::format(
        "<linearGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{}\" y1=\"{}\" "
        "x2=\"{}\" y2=\"{}\">\n",
        id, Num(x1), Num(y1), Num(x2), Num(y2));
    for (const auto& [offset, colour] : stops)
        defs +=
            fmt::format("<stop offset=\"{}\" stop-color=\"{}\"/>\n", Num(offset), Colour(colour));
    defs += "</linearGradient>\n";
    return fmt::format("url(#{})", id);
}

void Svg::Begin(std::string_view transform, double scale) {
    body += fmt::format("<g transform=\"{}\">\n", transform);
    // The transform also multiplies stroke widths, so the outline is divided by the scale
    // beforehand: 7 at scale 0.5 becomes 14 and shows as 7 again. A scale of zero or less counts
    // as 1.
    outlineStack.push_back(Outline() / (scale > 0 ? scale : 1));
}

void Svg::End() {
    // The bottom entry belongs to the picture itself and has to stay, because Outline() reads the
    // top of the stack without checking.
    if (outlineStack.size() <= 1) {
        std::fprintf(stderr, "svggen: End() without Begin()\n");
        return;
    }
    outlineStack.pop_back();
    body += "</g>\n";
}

void Svg::BeginPlaced(double x, double y, double scale, double degrees) {
    // SVG applies such a list from right to left, so a point is first scaled, then turned, then
    // moved to (x, y).
    std::string transform = fmt::format("translate({} {})", Num(x), Num(y));
    if (degrees != 0) transform += fmt::format(" rotate({})", Num(degrees));
    // The scale multiplies every coordinate in the group, so it gets four decimals; rounding to
    // two would visibly shift points far from the origin.
    if (scale != 1) transform += fmt::format(" scale({})", Num(scale, 4));
    Begin(transform, scale);
}

std::string Svg::Text() const {
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
        "viewBox=\"0 0 {0} {1}\">\n",
        Num(width), Num(height));
    if (!defs.empty()) out += "<defs>\n" + defs + "</defs>\n";
    out += body;
    // Groups still open are closed in the returned text only. The stack and body stay as they are,
    // so drawing can go on afterwards.
    for (size_t open = outlineStack.size(); open > 1; --open)
        out += "</g>\n";
    out += "</svg>\n";
    return out;
}

}  // namespace svggen
