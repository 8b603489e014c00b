/*
 * Runs the drag of one board piece from per-frame polling. Update turns a press on the piece into
 * a held state, moves it with the finger until the release, then either tries to join the castle
 * it touches or sends it home. The trigger callbacks keep `touching` up to date for that decision,
 * and an accepted join makes the piece's new place its home for later drops that fail.
 */
#include "meta/castle/dropboard/CharSelect.h"

#include "level/HeroTourch.h"
#include "meta/castle/dropboard/Castle.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using platform::Input;

Castle* CharSelect::Touching() const {
    return touching.Get();
}

void CharSelect::Start() {
    defaultcharPos = transform().GetPosition();
}

void CharSelect::Update() {
    platform::Vector2 finger = HeroTourch::FingerPoint();
    mousePos = {finger.x, finger.y, 0};
    if (!isSelect && Input::GetMouseButtonDown()) {
        // The topmost piece under the finger is the one picked up.
        platform::Collider2D* hit =
            platform::Physics2D::OverlapPoint(finger, 1 << gameObject()->layer);
        if (hit && hit->gameObject()->GetComponent<CharSelect>() == this) {
            isSelect = true;
            transform().localScale = transform().localScale * SELECT_SCALE;
        }
    }
    if (!isSelect) {
        if (mouseUp && touching) JoinTouchedCastle();
        return;
    }
    transform().SetPosition(mousePos);
    if (!Input::GetMouseButtonUp()) return;
    // Undoes the pickup's growth: times 1.25 there, times 0.8 here.
    transform().localScale = transform().localScale * (1 / SELECT_SCALE);
    isSelect = false;
    mouseUp = true;
    if (!touching)
        BackHome();
    else
        JoinTouchedCastle();
}

void CharSelect::JoinTouchedCastle() {
    Castle* castle = touching.Get();
    mouseUp = false;
    // Dropped again into the castle it is in already: it is not counted twice.
    if (castle->Holds(this)) {
        BackHome();
        return;
    }
    // DropInCastle must run before `charCanJoin` is tested; after it, either that flag or a
    // refusal by AddChar sends the piece home.
    castle->DropInCastle();
    if (!castle->charCanJoin || !castle->AddChar(this)) {
        BackHome();
        return;
    }
    // Home moves only once the castle has accepted the piece, so a refused one still returns to
    // its old place.
    defaultcharPos = transform().GetPosition();
}

void CharSelect::BackHome() {
    mouseUp = false;
    transform().SetPosition(defaultcharPos);
}

void CharSelect::LateUpdate() {
    IsSelect = isSelect;
    IsCollidingCastle = isCollidingCastle;
}

void CharSelect::OnTriggerEnter2D(platform::Collider2D* other) {
    if (Castle* castle = other ? other->gameObject()->GetComponent<Castle>() : nullptr) {
        touching = castle;
        isCollidingCastle = true;
    }
}

void CharSelect::OnTriggerExit2D(platform::Collider2D* other) {
    // Only leaving the castle noted last clears it: a piece that enters castle B before it leaves
    // A keeps B as its target.
    if (other && touching && other->gameObject() == touching->gameObject()) {
        touching = nullptr;
        isCollidingCastle = false;
    }
}
