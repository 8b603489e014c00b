#include "meta/tutorials/TutorialManager.h"

void TutorialManager::ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted) {
    Clear();
    curTutorial = tutorialID;
    // No tutorial templates exist yet, so the tutorial is done as soon as it is asked for.
    if (onCompleted) onCompleted();
}

void TutorialManager::Clear() {
    curTutorial = TutorialID::NONE;
}
