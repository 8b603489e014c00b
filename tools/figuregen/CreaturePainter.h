#pragma once
// CreaturePainter: pictures of the four-legged and the flying or blob figures: bodies, the
// buffalo's head and horns, the blob's big eye, the butterfly's wings.

#include <string>

#include "Svg.h"

namespace figuregen {

class CreaturePainter {
public:
    // A side-on animal body, `w` long and `h` high, with a lighter belly.
    static Svg AnimalBody(float w, float h, const std::string& fur, const std::string& belly);
    // A buffalo's head seen three-quarter on, looking to +x (square, `size` wide), with an
    // angry brow, a broad muzzle and a gold nose ring; its horns are a picture of their own.
    static Svg BuffaloHead(float size, const std::string& fur, const std::string& muzzle);
    static Svg BuffaloHorns(float size, const std::string& horn);
    // A tail ending in a tuft; its root at the picture's right middle.
    static Svg TuftTail(float size, const std::string& fur, const std::string& tuft);
    // The blob: a rounded dome with little horns and a toothy grin under where its eye sits.
    static Svg Blob(float w, float h, const std::string& body, const std::string& belly);
    static Svg BigEye(float size, const std::string& iris, bool closed);
    static Svg Nub(float w, float h, const std::string& fill);
    // A butterfly's body: a segmented abdomen, a head with a face and antennae, upright.
    static Svg InsectBody(float w, float h, const std::string& body, const std::string& face);
    // One butterfly wing spread to -x from its root at the picture's right middle.
    static Svg ButterflyWing(float w, float h, const std::string& wing, const std::string& edge);
};

}  // namespace figuregen
