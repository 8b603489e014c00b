#pragma once
// An authored RGBA colour, four floats 0..1: { "r": 1, "g": 0.5, "b": 0, "a": 1 }.

#include "platform/core/Math.h"

struct ItemColor {
    float r = 1, g = 1, b = 1, a = 1;

    platform::Color ToColor() const { return {r, g, b, a}; }
    bool operator==(const ItemColor&) const = default;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};
