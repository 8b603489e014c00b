/*
 * On start, raises one element through the shared tutorial highlight, then puts its pointer
 * canvas, if there is one, on the tutorial sorting layer.
 */
#include "meta/tutorials/UIHightLight.h"

#include "meta/tutorials/Tutorial.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"

void UIHightLight::Start() {
    Tutorial::SetUIHighlight(btn.Get(), true);
    if (platform::Canvas* canvas = point.Get(this)) {
        canvas->overrideSorting = true;
        canvas->SetSortingLayer(TutorialManager::SORTING_LAYER_NAME);
        canvas->sortingOrder = POINT_ORDER;
    }
}
