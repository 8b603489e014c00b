#pragma once
// Tutorial: one tutorial of the catalogue (a template the tutorial manager copies). It shows
// itself when asked and calls back once when the player has done what it teaches.

#include <functional>

#include "meta/tutorials/TutorialID.h"
#include "platform/core/Component.h"

namespace platform {
class Object;
}

class Tutorial : public platform::Component {
public:
    using Callback = std::function<void()>;

    // The sorting order a highlighted element takes on the "Tutorial" layer.
    static constexpr int HIGHLIGHT_ORDER = 1;

    TutorialID tutoriaID = TutorialID::NONE;

    TutorialID TutoriaID() const { return tutoriaID; }
    // Starts the tutorial; `callBack` (may be empty) is the completion step.
    virtual void Show(Callback callBack) = 0;

    // Lifts `target` above the screen it stands on (its own canvas on the "Tutorial" layer),
    // or takes that canvas away again.
    static void SetUIHighlight(platform::Object* target, bool on);

protected:
    // Runs the completion step once; later calls do nothing.
    void Complete();

    Callback callback;
};
