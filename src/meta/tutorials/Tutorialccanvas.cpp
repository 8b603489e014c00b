/*
 * Late in each frame, hands the canvas the main camera if it has none.
 */
#include "meta/tutorials/Tutorialccanvas.h"

#include "platform/render/Camera.h"
#include "platform/screen/Canvas.h"

void Tutorialccanvas::LateUpdate() {
    platform::Canvas* c = canvas.Get(this);
    if (!c || c->worldCamera) return;
    c->worldCamera = platform::Camera::main();
}
