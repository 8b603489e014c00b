#pragma once
// Turtle: an animated trap that plays its strike before it goes away.

#include "level/Harmful.h"

class Turtle : public PieceClass<Turtle, Harmful> {
public:
    std::string nameAnimATK = "attack";

    void SetUpDefault() override;
    void Harm() override;

    template <class V>
    void Fields(V& v) {
        Harmful::Fields(v);
        v("nameAnimATK", nameAnimATK);
    }
};
