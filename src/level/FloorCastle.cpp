/*
 * Takes one shared wall off each measure of a room, and frees the hero without removing the room.
 */
#include "level/FloorCastle.h"

#include "level/HeroMain.h"

float FloorCastle::HightFloor() const {
    return FloorBase::HightFloor() - sizeWall;
}

float FloorCastle::WithFloor() const {
    return FloorBase::WithFloor() - sizeWall;
}

void FloorCastle::HeroComeOut() {
    if (HeroMain* hero = Hero.Get()) hero->transform().SetParent(nullptr, true);
    Hero = nullptr;
}
