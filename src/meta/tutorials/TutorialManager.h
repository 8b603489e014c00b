#pragma once
// TutorialManager: shows one tutorial at a time over the level. This first form only keeps
// which tutorial was asked for; the tutorial catalogue with its pointing hand comes later.

#include <functional>

#include "foundation/singleton/Singleton.h"
#include "meta/tutorials/TutorialID.h"

class TutorialManager
    : public platform::Cloneable<TutorialManager,
                                 Tarvo::InGame::Singleton::Singleton<TutorialManager>> {
public:
    bool HasTutorial() const { return curTutorial != TutorialID::NONE; }
    TutorialID CurTutorial() const { return curTutorial; }

    // Shows the tutorial; `onCompleted` (may be empty) runs when it is done.
    void ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted);
    // Ends the current tutorial, if any.
    void Clear();

private:
    TutorialID curTutorial = TutorialID::NONE;
};
