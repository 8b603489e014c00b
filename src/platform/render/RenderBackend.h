#pragma once
// RenderBackend: draws a sorted draw list. The null backend draws nothing (headless runs and
// benchmarks still build the list); the SDL backend draws into a window or an offscreen surface.

#include <string_view>

namespace platform {

class DrawList;
struct RenderView;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears to the view's background, draws the items in list order and shows the frame.
    virtual void Draw(const DrawList& list, const RenderView& view) = 0;
    virtual std::string_view name() const = 0;
};

// Draws nothing; counts what it was given (tests read the counts).
class NullBackend : public RenderBackend {
public:
    void Draw(const DrawList& list, const RenderView& view) override;
    std::string_view name() const override { return "null"; }
    int framesDrawn = 0;
    size_t lastItemCount = 0;
};

}  // namespace platform
