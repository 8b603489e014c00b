#pragma once
// Layer-mask tests: a mask has bit (1 << layer) set for every layer it includes.

#include <cstdint>

class LayerHelper {
public:
    LayerHelper() = delete;
    // The layer is taken modulo 32, as a shift count is.
    static bool HasLayer(int layerMask, int layer) {
        uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
        return (static_cast<uint32_t>(layerMask) & bit) != 0;
    }
    static bool IsNothing(int layerMask) { return layerMask == 0; }
    static bool IsEverything(int layerMask) { return layerMask == -1; }
};
