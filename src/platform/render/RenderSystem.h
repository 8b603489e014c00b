#pragma once
// RenderSystem: the engine service that draws each frame. In the Render phase it asks every
// registered DrawSource for its items, sorts the list and hands it to the backend (null until
// the application sets a window backend). A frame that would show exactly what the last one
// shows is not handed over again, and nothing is built while the backend shows no frames
// (headless, a hidden window, or the app in the background). It also keeps the cameras, the screen
// size, and draws any frame offscreen with the software renderer for screenshots and tests.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"
#include "platform/render/FrameCapture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"

namespace platform {

class Camera;
class SdlRenderer;

class RenderSystem : public Service {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    static RenderSystem& Get() { return Engine::Current().GetService<RenderSystem>(); }

    void AddSource(DrawSource* source);
    void RemoveSource(DrawSource* source);
    int sourceCount() const { return liveSources_; }

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // Screen size in drawable pixels (540 x 960 until a window or a test sets it).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    float dpiScale() const { return dpiScale_; }
    void SetDpiScale(float scale) { dpiScale_ = scale > 0 ? scale : 1; }
    // The screen less its insets, at least a pixel each way whatever the insets claim.
    Rect safeArea() const;
    ScreenInsets safeInsets() const { return insets_; }
    void SetSafeInsets(ScreenInsets insets);

    // The first enabled camera tagged "MainCamera", else the first enabled camera; or null.
    Camera* MainCamera() const;
    RenderView CurrentView() const;

    // Collects and sorts the items of every source now (the Render phase does this).
    const DrawList& BuildFrame();
    const DrawList& lastFrame() const { return list_; }
    const RenderView& lastView() const { return view_; }
    // The next frame is handed to the backend even if it looks the same (a window whose
    // picture was lost: uncovered, restored).
    void Redraw() { shownValid_ = false; }

    // Builds the frame as it stands and draws it offscreen with the software renderer.
    FrameCapture Capture();
    bool SaveScreenshot(const std::string& path);

private:
    friend class Camera;
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void RenderStep();
    void CompactSources();

    std::vector<DrawSource*> sources_;
    int liveSources_ = 0;
    bool sourcesDirty_ = false;
    std::vector<Camera*> cameras_;
    DrawList list_;
    RenderView view_;  // the view the last built frame was made for
    // The frame the backend shows now, to tell whether the next one differs.
    DrawList shown_;
    RenderView shownView_;
    bool shownValid_ = false;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<SdlRenderer> offscreen_;
    AppLifecycle& lifecycle_;
    AppLifecycle::Hook releaseHook_ = 0;
    int screenWidth_ = 540, screenHeight_ = 960;
    float dpiScale_ = 1;
    ScreenInsets insets_;
};

}  // namespace platform
