/*
 * Hands itself to its tabs on Awake, then turns a selection into highlights first and the callback
 * second.
 */
#include "meta/home/NarbarManager.h"

void NarbarManager::Awake() {
    for (const auto& part : lstPart)
        if (NarbarPart* p = part.Get(this)) p->Init(this);
}

void NarbarManager::OnSelectPart(NarbarPart* part) {
    if (!part) return;
    for (const auto& other : lstPart)
        if (NarbarPart* p = other.Get(this)) p->Active(false);
    // Comes after the loop, which has just darkened this tab too if it is in the list.
    part->Active(true);
    callback.Invoke(part->Index());
}

void NarbarManager::OnSelectPart(int index) {
    for (const auto& other : lstPart)
        if (NarbarPart* p = other.Get(this)) p->Active(p->Index() == index);
    callback.Invoke(index);
}
