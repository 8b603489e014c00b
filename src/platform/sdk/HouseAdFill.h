#pragma once
// Whether the local network fills the next request, at a given fill rate, without drawing from
// the game's random source (ad answers must not change what a seeded level does): fills are
// spread evenly, so a rate of 0.5 fills every other request, 1 every one and 0 none.

#include <algorithm>

namespace platform {

class HouseAdFill {
public:
    explicit HouseAdFill(double rate = 1) : rate_(std::clamp(rate, 0.0, 1.0)) {}
    bool Next() {
        credit_ += rate_;
        if (credit_ < 1) return false;
        credit_ -= 1;
        return true;
    }

private:
    double rate_;
    double credit_ = 0.5;  // rounds: a rate of 0.9 fills the first request
};

}  // namespace platform
