/*
 * Records path commands in call order, coordinates unchanged, and returns the path itself so that
 * calls chain. Capital letters are SVG's absolute commands: each point is a position, not an
 * offset.
 */
#include "SvgPath.h"

namespace figuregen {

SvgPath& SvgPath::MoveTo(float x, float y) {
    steps_.push_back({'M', {x, y}});
    return *this;
}
SvgPath& SvgPath::LineTo(float x, float y) {
    steps_.push_back({'L', {x, y}});
    return *this;
}
SvgPath& SvgPath::QuadTo(float cx, float cy, float x, float y) {
    steps_.push_back({'Q', {cx, cy, x, y}});
    return *this;
}
SvgPath& SvgPath::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    steps_.push_back({'C', {c1x, c1y, c2x, c2y, x, y}});
    return *this;
}
SvgPath& SvgPath::Close() {
    steps_.push_back({'Z', {}});
    return *this;
}

}  // namespace figuregen
