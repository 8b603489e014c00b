#pragma once
// Bomb: a trap that blows up when it strikes, and is gone two seconds later.

#include "level/Harmful.h"
#include "ui/common/RunningTween.h"

class Bomb : public PieceClass<Bomb, Harmful> {
public:
    std::string audioBomb = "sounds/bomb";

    void SetUpDefault() override;
    void Harm() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Harmful::Fields(v);
        v("audioBomb", audioBomb);
    }

private:
    Vesko::Engine::UI::RunningTween tween;
};
