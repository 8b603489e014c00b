#pragma once
// HomeEffectScale: a piece that grows in from nothing.

#include "meta/home/HomeEffectBase.h"

class HomeEffectScale : public platform::Cloneable<HomeEffectScale, HomeEffectBase> {
public:
    static constexpr float SHOW_SECONDS = 0.5f;

    // Kept with the authored values; the grow always takes SHOW_SECONDS.
    float timeScale = 0.5f;

    void Show() override;
    void Hide() override;
};
