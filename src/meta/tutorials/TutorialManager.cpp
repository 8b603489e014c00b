/*
 * Copies a tutorial from the catalogue, shows it and tracks it in curTutorial until it completes
 * or is cleared. Completion comes back through the callback given to Show and leads to Completed,
 * which runs the caller's step. Clear destroys the copy without running that step.
 */
#include "meta/tutorials/TutorialManager.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "foundation/singleton/TypeName.h"
#include "meta/tutorials/Tutorial.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/screen/Canvas.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

TutorialManager* TutorialManager::Find() {
    if (TutorialManager* found = SceneLookup::Find<TutorialManager>()) return found;
    // Instance is called only when an engine is running and the template is registered; otherwise
    // the caller gets null.
    if (!platform::Engine::HasCurrent() ||
        !platform::Templates::Has(TypeName::Of<TutorialManager>()))
        return nullptr;
    return Instance();
}

void TutorialManager::OnAwake() {
    SetUpCanvas();
}

void TutorialManager::SetUpCanvas() {
    platform::Canvas* c = canvas.Get(this);
    if (!c) return;
    c->worldCamera = platform::Camera::main();
    c->SetSortingLayer(SORTING_LAYER_NAME);
    c->sortingOrder = SORTING_Order;
}

TutorialID TutorialManager::CurTutorial() const {
    Tutorial* t = curTutorial.Get();
    return t ? t->TutoriaID() : TutorialID::NONE;
}

void TutorialManager::ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted) {
    // Comes before the lookup, so an ID that is not in the catalogue still ends the tutorial on
    // show and leaves none current.
    Clear();
    const Tutorial* found = nullptr;
    for (const auto& t : tutorials)
        if (t && t->TutoriaID() == tutorialID) {
            found = t.Get();
            break;
        }
    if (!found) {
        platform::Log::Warning(
            fmt::format("[TutorialManager] Show tutorial {} failed! Tutorialno found.",
                        TutorialIDName(tutorialID)));
        return;
    }
    platform::Transform* parent = root.Get(this);
    Tutorial* copy = platform::Instantiate(found, parent ? parent : &transform());
    if (!copy) return;
    // Must be set before Show, because a tutorial with nothing to point at completes inside Show,
    // and Completed needs to find it here.
    curTutorial = copy;
    platform::Ref<TutorialManager> self(this);
    copy->Show([self, onCompleted = std::move(onCompleted)] {
        if (self) self->Completed(onCompleted);
    });
}

// The tutorial is over: it stops counting at once and its object goes a little later, so what
// it shows last is seen.
void TutorialManager::Completed(const std::function<void()>& onCompleted) {
    if (Tutorial* done = curTutorial.Get()) {
        // The object may be destroyed by other means during the delay, so the callback keeps a Ref
        // and looks again before destroying it.
        platform::Ref<platform::Object> object(done->gameObject());
        platform::Tweens::DelayedCall(
            DESTROY_DELAY,
            [object] {
                if (platform::Object* o = object.Get()) platform::Object::Destroy(o);
            },
            true);
    }
    // Reset before the caller's step runs: if that step shows another tutorial, its Clear does not
    // cut short the finished one's delay, and the new one is not wiped from curTutorial
    // afterwards.
    curTutorial = nullptr;
    if (onCompleted) onCompleted();
}

void TutorialManager::Clear() {
    if (Tutorial* t = curTutorial.Get()) platform::Object::Destroy(t->gameObject());
    curTutorial = nullptr;
}
