/*
 * Lifts an element by giving it a sorted canvas of its own, and runs a tutorial's completion step.
 */
#include "meta/tutorials/Tutorial.h"

#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"

void Tutorial::SetUIHighlight(platform::Object* target, bool on) {
    if (!target) return;
    // Presses follow the canvases' sorting, so the canvas is all a lifted button needs.
    auto* canvas = target->GetComponent<platform::Canvas>();
    if (!on) {
        if (canvas) platform::Object::Destroy(canvas);
        return;
    }
    if (!canvas) canvas = target->AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayer(TutorialManager::SORTING_LAYER_NAME);
    canvas->sortingOrder = HIGHLIGHT_ORDER;
}

void Tutorial::Complete() {
    Callback done = std::move(callback);
    // Emptied before the call, so a completion step that leads back here finds nothing to run. The
    // explicit nullptr is needed because a moved-from std::function need not be empty.
    callback = nullptr;
    if (done) done();
}
