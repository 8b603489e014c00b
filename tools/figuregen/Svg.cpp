/*
 * Turns shapes given in units with y up into SVG element text. A drawing call formats its element
 * at once, with the outline and opacity settings in force at that moment, and appends it to one
 * list, so later setting changes leave it alone. Text() wraps the list in call order, and later
 * elements paint over earlier ones.
 */
#include "Svg.h"

#include <cmath>

#include <fmt/format.h>

#include "Palette.h"

namespace figuregen {

namespace {

// One decimal is a tenth of a pixel: plenty, and keeps the files short and stable.
std::string Number(float value) {
    float rounded = std::round(value * 10) / 10;
    // -0.04 rounds to negative zero, which equals 0 here but would print with its sign.
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = fmt::format("{:.1f}", rounded);
    // 12.0 becomes "12", while 12.5 keeps its decimal.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

}  // namespace

Svg::Svg(float width, float height) : width_(width), height_(height) {}

std::string Svg::X(float x) const {
    return Number(x * kPixelsPerUnit);
}
// SVG counts y downward from the top: in a picture 1 unit high, y = 0.25 gives (1 - 0.25) * 200 =
// 150.
std::string Svg::Y(float y) const {
    return Number((height_ - y) * kPixelsPerUnit);
}
std::string Svg::L(float length) const {
    return Number(length * kPixelsPerUnit);
}

std::string Svg::Style(const std::string& fill) const {
    std::string style = fmt::format("fill=\"{}\"", fill);
    if (opacity_ < 1) style += fmt::format(" fill-opacity=\"{:.2f}\"", opacity_);
    // The stroke is 0.024 * 200 = 4.8 pixels wide and centred on the edge, so half of it lies
    // outside the shape's own size.
    if (outlined_ && fill != "none")
        style += fmt::format(
            " stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
            palette::kOutline, L(kOutline));
    return style;
}

void Svg::Rect(float x, float y, float w, float h, const std::string& fill, float radius) {
    std::string corner = radius > 0 ? fmt::format(" rx=\"{}\"", L(radius)) : "";
    // SVG places a rect by its top-left corner, hence y + h, while callers give the bottom-left
    // one.
    elements_.push_back(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"{} {}/>",
                                    X(x), Y(y + h), L(w), L(h), corner, Style(fill)));
}

void Svg::Circle(float cx, float cy, float r, const std::string& fill) {
    elements_.push_back(
        fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>", X(cx), Y(cy), L(r), Style(fill)));
}

void Svg::Ellipse(float cx, float cy, float rx, float ry, const std::string& fill) {
    elements_.push_back(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" {}/>", X(cx),
                                    Y(cy), L(rx), L(ry), Style(fill)));
}

void Svg::Polygon(const std::vector<platform::Vector2>& points, const std::string& fill) {
    std::string list;
    for (const platform::Vector2& p : points) {
        if (!list.empty()) list += ' ';
        list += X(p.x) + "," + Y(p.y);
    }
    elements_.push_back(fmt::format("<polygon points=\"{}\" {}/>", list, Style(fill)));
}

std::string Svg::PathData(const SvgPath& path) const {
    std::string d;
    for (const SvgPath::Step& step : path.steps_) {
        d += step.op;
        // Values are taken in pairs; a close step has none and adds just its letter.
        for (size_t i = 0; i + 1 < step.values.size(); i += 2) {
            if (i > 0) d += ' ';
            d += X(step.values[i]) + "," + Y(step.values[i + 1]);
        }
    }
    return d;
}

void Svg::Path(const SvgPath& path, const std::string& fill) {
    elements_.push_back(fmt::format("<path d=\"{}\" {}/>", PathData(path), Style(fill)));
}

void Svg::Line(const SvgPath& path, float width, const std::string& color) {
    // Style() is not used here, so Plain() and SetOpacity() have no effect on lines.
    elements_.push_back(fmt::format(
        "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" "
        "stroke-linecap=\"round\"/>",
        PathData(path), color.empty() ? palette::kOutline : color, L(width)));
}

std::string Svg::Text() const {
    std::string w = L(width_), h = L(height_);
    std::string text = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} "
        "{}\">\n",
        w, h, w, h);
    for (const std::string& element : elements_)
        text += "  " + element + "\n";
    text += "</svg>\n";
    return text;
}

}  // namespace figuregen
