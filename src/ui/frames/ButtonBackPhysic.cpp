/*
 * Polls for Escape in Update and passes presses to ButtonBack::BackTopFrame.
 */
#include "ui/frames/ButtonBackPhysic.h"

#include "platform/input/Input.h"
#include "ui/frames/ButtonBack.h"

void ButtonBackPhysic::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) ButtonBack::BackTopFrame();
}
