#pragma once
// TutorialLevel1: the second level's lesson over two towers: the first tower's floor, then
// the second tower's lower floor, then its upper one, each from the hero's floor.

#include "meta/tutorials/TutorialLevel.h"

class TutorialLevel1 : public platform::Cloneable<TutorialLevel1, TutorialLevel> {
protected:
    const std::vector<Pointing>& Pointings() const override;
};
