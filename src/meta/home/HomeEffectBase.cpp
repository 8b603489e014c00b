/*
 * Switches the piece's whole object on and off, without a tween.
 */
#include "meta/home/HomeEffectBase.h"

#include "platform/core/Object.h"

void HomeEffectBase::Show() {
    gameObject()->SetActive(true);
}

void HomeEffectBase::Hide() {
    gameObject()->SetActive(false);
}
