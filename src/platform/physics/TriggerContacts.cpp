/*
 * Turns each step's collider list into enter and exit callbacks. Step snapshots the shapes,
 * FindOverlaps sweeps them into a key-sorted pair list, and a merge with the previous list yields
 * the events that Run hands to both sides through Notify. The new contact list is in place before
 * the first callback, so a listener asking InContact sees the state after the step. Forget can be
 * entered from inside such a callback; it shares contacts_ and events_ with the running Step, and
 * the event marks keep enters and exits matched.
 */
#include "platform/physics/TriggerContacts.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ITrigger2DListener.h"

namespace platform {

// Ordering by serial gives (x, y) and (y, x) one key: serials 7 and 3 become 3 in the high half
// and 7 in the low half, with a the collider of serial 3. The widening cast has to come before the
// shift, which would be undefined on a 32-bit value.
TriggerContacts::Pair TriggerContacts::MakePair(Collider2D* x, Collider2D* y) {
    if (x->serial_ > y->serial_) std::swap(x, y);
    return {(static_cast<uint64_t>(x->serial_) << 32) | y->serial_, x, y};
}

bool TriggerContacts::InContact(const Collider2D* a, const Collider2D* b) const {
    for (const Pair& p : contacts_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return true;
    return false;
}

void TriggerContacts::FindOverlaps() {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& x, const Entry& y) { return x.shape.min.x < y.shape.min.x; });
    next_.clear();
    // Sweep along x: only colliders whose bounds meet on x are tested further.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        // The sort lets the scan stop at the first left edge beyond a's right edge, since later
        // ones lie further right still. With a spanning 0 to 2, a collider starting at 2 is tested
        // and one at 2.1 ends the loop.
        for (size_t j = i + 1; j < entries_.size() && entries_[j].shape.min.x <= a.shape.max.x;
             ++j) {
            const Entry& b = entries_[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (a.collider->space != b.collider->space) continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            next_.push_back(MakePair(a.collider, b.collider));
        }
    }
    std::sort(next_.begin(), next_.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void TriggerContacts::Step(const std::vector<Collider2D*>& colliders) {
    entries_.clear();
    for (Collider2D* c : colliders)
        if (c->TakesPart()) entries_.push_back({c, c->WorldShape()});
    FindOverlaps();

    // Both lists are sorted by key: one merge finds what began and what ended.
    events_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < next_.size()) {
        // Old keys {1, 4} against new keys {4, 6}: 1 ends, 4 is in both and stays silent, 6
        // begins.
        if (j == next_.size() || (i < contacts_.size() && contacts_[i].key < next_[j].key)) {
            const Pair& p = contacts_[i++];
            events_.push_back({p.key, p.a, p.b, false});
        } else if (i == contacts_.size() || next_[j].key < contacts_[i].key) {
            const Pair& p = next_[j++];
            events_.push_back({p.key, p.a, p.b, true});
        } else {
            ++i;
            ++j;
        }
    }
    // Must precede the callbacks: a Forget made by a listener has to edit the current contacts,
    // not last step's.
    contacts_.swap(next_);

    // Listeners may disable colliders meanwhile (Forget); the list itself does not grow.
    for (size_t e = 0; e < events_.size(); ++e)
        if (!events_[e].done) Run(e);
    events_.clear();
}

void TriggerContacts::Run(size_t index) {
    for (int side = 0; side < 2; ++side) {
        // Set before the callback, so a Forget made inside it can tell a running delivery from a
        // pending one.
        events_[index].sidesStarted = side + 1;
        Collider2D* a = events_[index].a.Get();
        Collider2D* b = events_[index].b.Get();
        if (!a || !b) break;
        bool enter = events_[index].enter;
        side == 0 ? Notify(a, b, enter) : Notify(b, a, enter);
        if (events_[index].exitPending) {
            // One of the two left during this enter: the sides that saw the enter see the exit.
            events_[index].done = true;
            // If the collider left during side 0, only a hears the exit, because b never heard the
            // enter; if during side 1, both do.
            NotifyExit({events_[index].a, events_[index].b, 0, side + 1});
            return;
        }
    }
    events_[index].done = true;
}

void TriggerContacts::Forget(Collider2D* gone) {
    std::vector<Pair> ended;
    auto involves = [gone](const Pair& p) { return p.a == gone || p.b == gone; };
    for (const Pair& p : contacts_)
        if (involves(p)) ended.push_back(p);
    // A queued exit is no longer in contacts_, so an empty `ended` alone does not mean there is
    // nothing to do.
    if (ended.empty() && events_.empty()) return;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());

    // Settle every queued change naming the collider before anyone is called back.
    std::vector<Delivery> exits;
    std::vector<uint64_t> noExit;  // open contacts whose enter was never (fully) delivered
    for (Event& e : events_) {
        if (e.done || (e.a.Get() != gone && e.b.Get() != gone)) continue;
        if (e.sidesStarted > 0) {
            // Being delivered right now: Run finishes it.
            if (e.enter) {
                e.exitPending = true;
                // The pair is already in contacts_ and so in `ended`; without this key its exit
                // would be sent here and again by Run.
                noExit.push_back(e.key);
            }
            continue;
        }
        // Cancels the queued event. An enter nobody heard vanishes without an exit, while a queued
        // exit is delivered below instead of later by Step.
        e.done = true;
        if (e.enter)
            noExit.push_back(e.key);
        else
            exits.push_back({e.a, e.b, 0, 2});
    }
    for (const Pair& p : ended)
        if (std::find(noExit.begin(), noExit.end(), p.key) == noExit.end())
            exits.push_back({p.a, p.b, 0, 2});
    for (const Delivery& d : exits)
        NotifyExit(d);
}

void TriggerContacts::NotifyExit(const Delivery& d) {
    for (int side = d.firstSide; side < d.endSide; ++side) {
        // Looked up again for each side, since the first side's listeners may destroy either
        // collider.
        Collider2D* a = d.a.Get();
        Collider2D* b = d.b.Get();
        if (!a || !b) return;
        side == 0 ? Notify(a, b, false) : Notify(b, a, false);
    }
}

void TriggerContacts::Notify(Collider2D* self, Collider2D* other, bool enter) {
    Object* obj = self->gameObject();
    Ref<Object> objRef(obj);
    Ref<Collider2D> otherRef(other);
    // Index loop with checks: a listener may add components or destroy either side.
    for (size_t i = 0; objRef && otherRef && i < obj->components().size(); ++i) {
        Component* c = obj->components()[i].get();
        if (!c->isActiveAndEnabled() || obj->IsDestroying()) continue;
        auto* listener = dynamic_cast<ITrigger2DListener*>(c);
        if (!listener) continue;
        if (enter)
            listener->OnTriggerEnter2D(other);
        else
            listener->OnTriggerExit2D(other);
    }
}

}  // namespace platform
