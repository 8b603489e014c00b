#pragma once
// LayerRenderer: plays one layer into a buffer of samples, adding to what is there.

#include <vector>

#include "Layer.h"

namespace soundgen {

class LayerRenderer {
public:
    // Mixes `layer` into `out` at `sampleRate`. Past the end of `out` the layer is cut, or,
    // with `wrap`, goes on at the start (notes ringing over the seam of a music loop).
    static void Mix(const Layer& layer, std::vector<float>& out, double sampleRate, bool wrap);
};

}  // namespace soundgen
