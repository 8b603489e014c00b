/*
 * Sets the floor up from its data, creating the hero at the hero point, else at the floor itself,
 * and skips other pieces.
 */
#include "level/FloorHero.h"

#include "level/HeroMain.h"
#include "level/TowerCS.h"

void FloorHero::Show(const ::FloorData& fData, TowerCS* tower) {
    FloorData = fData;
    Tower = tower;
    SetUpDefault();
    for (const CharData& data : fData.lstCharData) {
        if (data.charID != ::CharID::HERO) continue;
        platform::Transform* point = HeroPosition();
        CreateHero(data, point ? point->GetPosition() : transform().GetPosition(), false);
    }
}
