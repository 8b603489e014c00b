#pragma once
// TutorialLevel0: the first level's drag lesson: the lower floor of the enemy tower first,
// then the one above it.

#include "meta/tutorials/TutorialLevel.h"

class TutorialLevel0 : public platform::Cloneable<TutorialLevel0, TutorialLevel> {
protected:
    const std::vector<Pointing>& Pointings() const override;
    void OnStopListening() override;
};
