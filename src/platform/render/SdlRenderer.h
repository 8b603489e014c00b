#pragma once
// SdlRenderer: the SDL drawing backend. Draws a sorted draw list with an SDL renderer, either
// a window's (accelerated where there is a GPU) or a software renderer on an offscreen surface
// (screenshots and tests; no display needed). Keeps the textures it makes: pictures per
// rasterised size and text blocks per string, size and style, dropping those long unused.

#include <cstddef>
#include <memory>

#include "platform/render/FrameCapture.h"
#include "platform/render/RenderBackend.h"

namespace platform {

struct SdlContext;

class SdlRenderer : public RenderBackend {
public:
    // A software renderer on a new offscreen surface; null (and a log line) if SDL fails.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    // Draws into a window; the context keeps the window and its renderer alive.
    explicit SdlRenderer(std::shared_ptr<SdlContext> context);
    ~SdlRenderer() override;

    void Draw(const DrawList& list, const RenderView& view) override;
    std::string_view name() const override;
    bool ShowsFrames() const override;
    ReleasedMemory ReleaseRebuildable() override;
    int width() const;
    int height() const;
    // The pixels of the last frame drawn.
    FrameCapture ReadPixels() const;

    // Bytes of pictures kept at most, beyond those drawn in the last frames: past it the
    // pictures unused longest are let go.
    static constexpr size_t kPictureBudgetBytes = 32 << 20;

    // Counts of work done, for tests and benchmarks.
    struct Stats {
        int picturesRasterised = 0;
        int textsRasterised = 0;
        int cachedTextures = 0;
        int cachedTexts = 0;
        int largestPictureSide = 0;  // pixels, of any picture made so far
        size_t cachedPictureBytes = 0;
    };
    Stats stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
