#pragma once
// FixUIBanner: keeps a screen area clear of the advertising banners: while active, it makes
// its rectangle fill its parent between the bottom and top banner strips, at once and then
// every second (a banner may appear or change size at any time).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/screen/RectTransform.h"

class FixUIBanner : public platform::Cloneable<FixUIBanner> {
public:
    static constexpr float REFRESH_SECONDS = 1;

    FixUIBanner() = default;
    FixUIBanner(const FixUIBanner& other) : Cloneable(other) {}

    void Fix();
    // Screen pixels covered by a banner at the top and at the bottom of the screen.
    float GetBannerHeightOnTop() const;
    float GetBannerHeightOnBottom() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Refresh();

    platform::Ref<platform::RectTransform> rectTransform;
    platform::RoutineId routine = 0;
};
