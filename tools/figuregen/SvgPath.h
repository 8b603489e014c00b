#pragma once
// SvgPath: the outline of one shape of a part picture, in picture units (y up): straight
// lines, quadratic and cubic curves. Svg turns it into SVG path data.

#include <vector>

namespace figuregen {

class SvgPath {
public:
    SvgPath& MoveTo(float x, float y);
    SvgPath& LineTo(float x, float y);
    SvgPath& QuadTo(float cx, float cy, float x, float y);
    SvgPath& CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    SvgPath& Close();

private:
    friend class Svg;
    struct Step {
        char op;
        std::vector<float> values;  // x, y pairs in units
    };
    std::vector<Step> steps_;
};

}  // namespace figuregen
