#include "level/HeroTourch.h"

#include "level/HeroMain.h"

void HeroTourch::Init(HeroMain* hero_) {
    hero = hero_;
}
