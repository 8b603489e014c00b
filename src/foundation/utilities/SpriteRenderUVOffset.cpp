/*
 * Finds the renderer once in Awake; a speed of 0.5 then shifts the offset by 0.01 in a 0.02 s
 * frame.
 */
#include "foundation/utilities/SpriteRenderUVOffset.h"

#include "platform/core/Object.h"
#include "platform/time/Time.h"

void SpriteRenderUVOffset::Awake() {
    render = GetComponent<platform::SpriteRenderer>();
}

void SpriteRenderUVOffset::Update() {
    if (platform::SpriteRenderer* renderer = render.Get())
        renderer->material.mainTextureOffset += speed * platform::Time::deltaTime();
}
