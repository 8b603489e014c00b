#pragma once
// RenderBackend: draws a sorted draw list. The null backend draws nothing (so headless runs
// build no list at all); the SDL backend draws into a window or an offscreen surface.

#include <string_view>

#include "platform/core/AppLifecycle.h"

namespace platform {

class DrawList;
struct RenderView;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears to the view's background, draws the items in list order and shows the frame.
    virtual void Draw(const DrawList& list, const RenderView& view) = 0;
    virtual std::string_view name() const = 0;
    // Whether frames handed over now reach a screen; while not (a minimised or hidden window,
    // the null backend) the render system builds no list at all.
    virtual bool ShowsFrames() const { return true; }
    // Lets go every texture that can be made again from its source (memory is low).
    virtual ReleasedMemory ReleaseRebuildable() { return {}; }
};

// Draws nothing; counts what it was given (tests read the counts). It is given frames only
// when a test sets `showsFrames`.
class NullBackend : public RenderBackend {
public:
    void Draw(const DrawList& list, const RenderView& view) override;
    std::string_view name() const override { return "null"; }
    bool ShowsFrames() const override { return showsFrames; }
    bool showsFrames = false;
    int framesDrawn = 0;
    size_t lastItemCount = 0;
};

}  // namespace platform
