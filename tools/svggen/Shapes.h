#pragma once
// Geometry helpers for drawing: points, number text for SVG, and the few shapes that are
// easier computed than written out (stars, regular polygons, mirrored outlines, sectors).
// Angles are degrees, 0 pointing right, growing clockwise (SVG's y is down).

#include <string>
#include <vector>

namespace svggen {

struct Point {
    double x = 0, y = 0;
};

// A number as short SVG text: at most `decimals` decimals, no trailing zeros ("12", "3.5").
std::string Num(double value, int decimals = 2);
// "x1,y1 x2,y2 ..." for polygon points.
std::string PointList(const std::vector<Point>& points);
// "M x1 y1 L x2 y2 ... Z" for a closed path.
std::string PathOf(const std::vector<Point>& points, bool closed = true);

Point OnCircle(Point centre, double radius, double degrees);
// A star of `tips` points, the first tip at `degrees`.
std::vector<Point> Star(Point centre, double outer, double inner, int tips, double degrees = -90);
std::vector<Point> RegularPolygon(Point centre, double radius, int sides, double degrees = -90);
// A symmetric outline from its left half: the points (top to bottom, left of `axisX`) followed
// by their mirror images in reverse order.
std::vector<Point> MirrorX(const std::vector<Point>& leftHalf, double axisX);
// Points moved by (dx, dy) and turned about `pivot`.
std::vector<Point> Moved(const std::vector<Point>& points, double dx, double dy);
std::vector<Point> Turned(const std::vector<Point>& points, Point pivot, double degrees);
// A pie slice from `from` to `to` degrees.
std::string SectorPath(Point centre, double radius, double from, double to);
// A band of a ring between two radii.
std::string ArcBandPath(Point centre, double inner, double outer, double from, double to);

}  // namespace svggen
