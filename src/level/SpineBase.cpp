#include "level/SpineBase.h"

#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"

platform::SkeletonAnimation* SpineBase::Figure() const {
    auto* figure = GetComponent<platform::SkeletonAnimation>();
    return figure && figure->valid() ? figure : nullptr;
}

void SpineBase::SetAnim(int track, std::string_view name, bool loop, Callback callback,
                        EventCallback eventCallback, float timeScale) {
    platform::SkeletonAnimation* figure = Figure();
    if (!figure) {
        if (callback) callback();
        return;
    }
    platform::TrackEntry entry = figure->SetAnimation(track, name, loop);
    entry.SetTimeScale(timeScale);
    if (callback) entry.SetComplete([callback](platform::TrackEntry) { callback(); });
    if (eventCallback)
        entry.SetEvent([eventCallback](platform::TrackEntry, const platform::SkeletonEvent& e) {
            eventCallback(e.name);
        });
}

float SpineBase::Opacity() const {
    platform::SkeletonAnimation* figure = Figure();
    return figure ? figure->opacity() : 1.f;
}

void SpineBase::SetOpacity(float alpha) {
    if (platform::SkeletonAnimation* figure = Figure()) figure->SetOpacity(alpha);
}
