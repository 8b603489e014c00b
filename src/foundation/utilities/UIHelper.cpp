/*
 * Overwrites just the alpha channel of a graphic's or material's color, without clamping the
 * value.
 */
#include "foundation/utilities/UIHelper.h"

#include "platform/render/Material.h"
#include "platform/screen/Graphic.h"

void UIHelper::SetAlpha(platform::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void UIHelper::SetAlpha(platform::Material& material, float alpha) {
    material.color.a = alpha;
}
