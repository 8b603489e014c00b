/*
 * Keeps the latest full-screen ad and banner colour in plain fields, and counts openings so a
 * replay shows up.
 */
#include "platform/sdk/HeadlessHouseAdView.h"

namespace platform {

void HeadlessHouseAdView::OpenFullScreen(const HouseAdScreen& opened) {
    fullScreenOpen = true;
    ++fullScreenOpenings;
    screen = opened;
}

void HeadlessHouseAdView::ShowBanner(Color background) {
    bannerVisible = true;
    bannerBackground = background;
}

}  // namespace platform
