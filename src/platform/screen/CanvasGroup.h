#pragma once
// CanvasGroup: settings for a whole subtree of screen elements. Its alpha multiplies the
// alpha of everything under it (nested groups multiply); `interactable` off makes the
// buttons under it ignore presses (they still take them, so nothing beneath reacts);
// `blocksRaycasts` off lets presses pass through the subtree to what lies beneath.
// With `ignoreParentGroups` the groups above it no longer apply to its subtree.

#include "platform/core/Component.h"

namespace platform {

class RectTransform;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above `element` let it be pressed and used.
    static bool AllowsInteraction(const RectTransform& element);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
