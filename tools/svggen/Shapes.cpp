/*
 * Computes the point lists and SVG path strings from which the pictures are built. Angles are in
 * degrees, and because y grows downwards, 0 points right, 90 points down and rising angles turn
 * clockwise. OnCircle is the base of the stars, polygons, sectors and bands, and Num formats the
 * coordinates in the strings so that they stay short.
 */
#include "Shapes.h"

#include <cmath>

#include <fmt/format.h>

namespace svggen {

namespace {
constexpr double kPi = 3.14159265358979323846;
double Radians(double degrees) {
    return degrees * kPi / 180.0;
}
}  // namespace

// Rounds first, then strips trailing zeros and a bare point: with two decimals, 12.504 gives
// "12.5" and 100 gives "100", since stripping stops at the point.
std::string Num(double value, int decimals) {
    double factor = std::pow(10.0, decimals);
    double rounded = std::round(value * factor) / factor;
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string PointList(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        if (!out.empty()) out += ' ';
        out += Num(p.x) + "," + Num(p.y);
    }
    return out;
}

std::string PathOf(const std::vector<Point>& points, bool closed) {
    std::string out;
    for (size_t i = 0; i < points.size(); ++i)
        out += fmt::format("{}{} {} ", i == 0 ? "M" : "L", Num(points[i].x), Num(points[i].y));
    if (closed) out += "Z";
    return out;
}

Point OnCircle(Point centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(Radians(degrees)),
            centre.y + radius * std::sin(Radians(degrees))};
}

std::vector<Point> Star(Point centre, double outer, double inner, int tips, double degrees) {
    std::vector<Point> points;
    // Outer and inner points alternate, so the step is half the angle between tips: 36 degrees and
    // ten points for five tips.
    double step = 180.0 / tips;
    for (int i = 0; i < tips * 2; ++i)
        points.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, degrees + i * step));
    return points;
}

std::vector<Point> RegularPolygon(Point centre, double radius, int sides, double degrees) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(OnCircle(centre, radius, degrees + i * 360.0 / sides));
    return points;
}

std::vector<Point> MirrorX(const std::vector<Point>& leftHalf, double axisX) {
    std::vector<Point> points = leftHalf;
    // Walking the half backwards carries the outline on from its last point. About axis 128, x =
    // 60 becomes 196. A point on the axis appears twice.
    for (auto it = leftHalf.rbegin(); it != leftHalf.rend(); ++it)
        points.push_back({2 * axisX - it->x, it->y});
    return points;
}

std::vector<Point> Moved(const std::vector<Point>& points, double dx, double dy) {
    std::vector<Point> out;
    for (const Point& p : points)
        out.push_back({p.x + dx, p.y + dy});
    return out;
}

std::vector<Point> Turned(const std::vector<Point>& points, Point pivot, double degrees) {
    double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    std::vector<Point> out;
    for (const Point& p : points) {
        double x = p.x - pivot.x, y = p.y - pivot.y;
        // A positive angle turns clockwise on screen: (10, 0) about the origin by 90 degrees
        // becomes (0, 10).
        out.push_back({pivot.x + x * c - y * s, pivot.y + x * s + y * c});
    }
    return out;
}

std::string SectorPath(Point centre, double radius, double from, double to) {
    Point a = OnCircle(centre, radius, from), b = OnCircle(centre, radius, to);
    // Two arcs of this radius join the points, so SVG needs this flag for spans over 180 degrees.
    // The sweep flag is fixed at clockwise, so `to` should be larger than `from`.
    int large = std::fabs(to - from) > 180 ? 1 : 0;
    return fmt::format("M {} {} L {} {} A {} {} 0 {} 1 {} {} Z", Num(centre.x), Num(centre.y),
                       Num(a.x), Num(a.y), Num(radius), Num(radius), large, Num(b.x), Num(b.y));
}

std::string ArcBandPath(Point centre, double inner, double outer, double from, double to) {
    Point a = OnCircle(centre, outer, from), b = OnCircle(centre, outer, to);
    Point c = OnCircle(centre, inner, to), d = OnCircle(centre, inner, from);
    int large = std::fabs(to - from) > 180 ? 1 : 0;
    // The outer arc runs clockwise from a to b, a line goes in to c, and the inner arc runs back
    // to d, hence its sweep flag of 0.
    return fmt::format("M {} {} A {} {} 0 {} 1 {} {} L {} {} A {} {} 0 {} 0 {} {} Z", Num(a.x),
                       Num(a.y), Num(outer), Num(outer), large, Num(b.x), Num(b.y), Num(c.x),
                       Num(c.y), Num(inner), Num(inner), large, Num(d.x), Num(d.y));
}

}  // namespace svggen
