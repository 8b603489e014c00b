/*
 * Drives a skeletal figure through AnimSke, which gives null unless the figure is there and valid,
 * so the methods that use it check first. Completions arrive two ways: SetAnim ties a callback to
 * one track entry, while the listener made in Awake serves the one-shot evtComplate for whichever
 * animation ends next. AddSkin and TakeOffAddedSkins share wornSkins, the list from which the
 * combined skin is rebuilt.
 */
#include "meta/home/SpineUIBase.h"

#include <algorithm>

#include "foundation/utilities/SlotTint.h"
#include "platform/skeleton/Skin.h"

// The listener id is left at 0, so the copy's Awake registers a listener of its own instead of
// taking the source's for its own.
SpineUIBase::SpineUIBase(const SpineUIBase& other)
    : Cloneable(other),
      animmation(other.animmation),
      animIdle(other.animIdle),
      ignoreSlots(other.ignoreSlots),
      lstSlotWeapon(other.lstSlotWeapon) {}

platform::SkeletonAnimation* SpineUIBase::AnimSke() const {
    platform::SkeletonAnimation* figure = animmation.Get(this);
    return figure && figure->valid() ? figure : nullptr;
}

void SpineUIBase::Awake() {
    platform::SkeletonAnimation* figure = AnimSke();
    if (!figure || figureListener) return;
    platform::Ref<SpineUIBase> self(this);
    platform::AnimationListener listener;
    listener.complete = [self](platform::TrackEntry) {
        SpineUIBase* s = self.Get();
        if (!s || !s->evtComplate) return;
        // Moved out and cleared before the call, so a callback that sets a new one-shot through
        // SetEvtComplate does not have it wiped.
        Callback once = std::move(s->evtComplate);
        s->evtComplate = nullptr;
        once();
    };
    figureListener = figure->state().AddListener(std::move(listener));
}

void SpineUIBase::SetAnim(int /*trackIndex*/, std::string_view animationName, bool loop,
                          Callback callBack) {
    platform::SkeletonAnimation* figure = AnimSke();
    if (!figure) {
        // Run at once, so a caller that waits for the end of the animation still goes on.
        if (callBack) callBack();
        return;
    }
    platform::TrackEntry entry = figure->SetAnimation(0, animationName, loop);
    if (callBack)
        entry.SetComplete([callBack = std::move(callBack)](platform::TrackEntry) { callBack(); });
}

void SpineUIBase::AnimIdle(int trackIndex, bool loop, Callback callBack) {
    SetAnim(trackIndex, animIdle, loop, std::move(callBack));
}

void SpineUIBase::Stop() {
    evtComplate = nullptr;
}

void SpineUIBase::SetSkinByColor(platform::Color color) {
    if (platform::SkeletonAnimation* figure = AnimSke())
        SlotTint::Apply(figure->skeleton(), color, ignoreSlots, lstSlotWeapon);
}

void SpineUIBase::AddSkin(const std::string& skinAdd) {
    platform::SkeletonAnimation* figure = AnimSke();
    if (!figure) return;
    // What is worn now: a named skin of the figure is kept under the new one.
    const platform::Skin* current = figure->skeleton().skin();
    // The figure's own skin is noted once, while the list is empty. A skin named "Skin" is the
    // combined one and is not taken as a part of itself. A figure wearing "hero" that gets "armor"
    // ends with {"hero", "armor"}; adding "armor" again leaves the list as it is.
    if (wornSkins.empty() && current && current->name() != "Skin") {
        wornSkins.push_back(current->name());
        ownSkinWorn = true;
    }
    if (std::find(wornSkins.begin(), wornSkins.end(), skinAdd) == wornSkins.end())
        wornSkins.push_back(skinAdd);
    figure->skeleton().SetSkins(wornSkins);
}

void SpineUIBase::TakeOffAddedSkins() {
    platform::SkeletonAnimation* figure = AnimSke();
    if (!figure || wornSkins.empty()) return;
    // The own skin, when there is one, is at index 0, so cutting the list to one entry keeps just
    // that. The list then never becomes empty, and ownSkinWorn stays true to it.
    wornSkins.resize(ownSkinWorn ? 1 : 0);
    if (wornSkins.empty())
        figure->skeleton().SetSkin("");
    else
        figure->skeleton().SetSkins(wornSkins);
}

void SpineUIBase::OnDisable() {
    Stop();
}

void SpineUIBase::OnDestroy() {
    Stop();
    if (!figureListener) return;
    // Goes through animmation and not AnimSke, so the listener is removed even if the figure no
    // longer counts as valid.
    if (platform::SkeletonAnimation* figure = animmation.Get(this))
        figure->state().RemoveListener(figureListener);
    figureListener = 0;
}
