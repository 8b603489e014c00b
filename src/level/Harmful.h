#pragma once
// Harmful: a trap. Its number is added to the hero's power, or for a multiplying trap it is
// ten times the factor the power is multiplied by (20 doubles, -5 halves).

#include "level/CharBase.h"

class Harmful : public PieceClass<Harmful, CharBase> {
public:
    bool isMutible = false;

    static constexpr platform::Color RED{0.92f, 0.2f, 0.2f, 1};
    static constexpr platform::Color BLUE{0.25f, 0.55f, 1, 1};

    void Show(int power, FloorBase* floor) override;
    bool IsMutible() const { return isMutible; }
    // The trap has struck: it goes away.
    virtual void Harm();

    // The label a trap of this number shows, and its colour.
    static std::string LabelOf(int power, bool mutible);
    static platform::Color LabelColorOf(int power, bool mutible);

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("isMutible", isMutible);
    }
};
