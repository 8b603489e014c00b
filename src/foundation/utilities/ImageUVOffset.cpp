/*
 * Looks the image up once in Awake, then advances its texture offset in every Update that still
 * finds it.
 */
#include "foundation/utilities/ImageUVOffset.h"

#include "platform/core/Object.h"
#include "platform/time/Time.h"

void ImageUVOffset::Awake() {
    render = GetComponent<platform::Image>();
}

void ImageUVOffset::Update() {
    if (platform::Image* image = render.Get())
        image->material.mainTextureOffset += speed * platform::Time::deltaTime();
}
