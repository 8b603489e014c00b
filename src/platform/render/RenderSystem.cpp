/*
 * Collects draw items from registered sources, sorts them and passes the frame to a backend,
 * skipping frames equal to the one on show. Sources and cameras are held as plain pointers that
 * their owners must remove; each source also remembers its slot in sources_, so removal needs no
 * search. list_ and view_ hold the last frame built, shown_ and shownView_ the last one handed to
 * the backend, and shownValid_ says whether that copy can still be trusted for comparison.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/system/Log.h"

namespace platform {

RenderSystem::RenderSystem(Engine& engine)
    : backend_(std::make_unique<NullBackend>()), lifecycle_(engine.GetService<AppLifecycle>()) {
    engine.AddStep(Phase::Render, [this] { RenderStep(); });
    // Sums what the window backend and the offscreen renderer free; the latter exists only once a
    // capture has been made. The lambda holds `this`, so the destructor removes the hook.
    releaseHook_ = lifecycle_.AddReleaser("rasterised pictures and text textures", [this] {
        ReleasedMemory freed = backend_->ReleaseRebuildable();
        if (offscreen_) {
            ReleasedMemory more = offscreen_->ReleaseRebuildable();
            freed.items += more.items;
            freed.bytes += more.bytes;
        }
        shownValid_ = false;  // drawn afresh, from rebuilt textures
        return freed;
    });
}

DrawSource::~DrawSource() {
    if (registeredWith_) registeredWith_->RemoveSource(this);
}

RenderSystem::~RenderSystem() {
    AppLifecycle::Remove(releaseHook_);
    for (DrawSource* s : sources_) {
        if (!s) continue;
        // A source may outlive the system; with this pointer cleared, its destructor does not call
        // back into a dead object.
        s->registeredWith_ = nullptr;
        s->drawSlot_ = -1;
    }
}

void RenderSystem::AddSource(DrawSource* source) {
    // A source belongs to one system at a time, and adding it twice has no effect.
    if (!source || source->registeredWith_) return;
    source->registeredWith_ = this;
    source->drawSlot_ = static_cast<int>(sources_.size());
    sources_.push_back(source);
    ++liveSources_;
}

void RenderSystem::RemoveSource(DrawSource* source) {
    if (!source || source->registeredWith_ != this) return;
    if (source->drawSlot_ >= 0 && source->drawSlot_ < static_cast<int>(sources_.size()) &&
        sources_[source->drawSlot_] == source) {
        // The slot is emptied, not erased: other sources keep their slot numbers, and a source may
        // unregister while BuildFrame walks the vector.
        sources_[source->drawSlot_] = nullptr;
        sourcesDirty_ = true;
        --liveSources_;
    }
    source->registeredWith_ = nullptr;
    source->drawSlot_ = -1;
}

// Closes the gaps in place and keeps the order: [A, null, C] becomes [A, C], and the slot of C
// goes from 2 to 1.
void RenderSystem::CompactSources() {
    if (!sourcesDirty_) return;
    size_t out = 0;
    for (DrawSource* s : sources_) {
        if (!s) continue;
        s->drawSlot_ = static_cast<int>(out);
        sources_[out++] = s;
    }
    sources_.resize(out);
    sourcesDirty_ = false;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null falls back to the null backend, so backend_ can be dereferenced everywhere without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    shownValid_ = false;
}

void RenderSystem::SetSafeInsets(ScreenInsets insets) {
    insets_ = {std::max(insets.left, 0), std::max(insets.top, 0), std::max(insets.right, 0),
               std::max(insets.bottom, 0)};
}

Rect RenderSystem::safeArea() const {
    // The origin is bottom-left, so the left and bottom insets move the corner while the right and
    // top ones only shrink the size. On a 540 wide screen a left inset of 600 gives left 539 and
    // width 1.
    const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    // Insets wider than the screen (a flag mistyped, a small window) leave a sliver, not less.
    const float left = std::min<float>(insets_.left, w - 1);
    const float bottom = std::min<float>(insets_.bottom, h - 1);
    const float width = std::max(1.f, w - left - insets_.right);
    const float height = std::max(1.f, h - bottom - insets_.top);
    return {left, bottom, width, height};
}

void RenderSystem::SetScreenSize(int width, int height) {
    // Both sizes stay at least 1, which safeArea relies on when it subtracts a pixel.
    if (width <= 0 || height <= 0) {
        Log::Warning(fmt::format("[Render] Ignoring a screen size of {} x {}", width, height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

void RenderSystem::AddCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

Camera* RenderSystem::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled() || c->IsDestroying() || c->gameObject()->IsDestroying())
            continue;
        // A tagged camera wins wherever it stands in the list; the first usable one is only
        // remembered until the loop ends.
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

RenderView RenderSystem::CurrentView() const {
    RenderView view;
    view.screenSize = {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
    if (Camera* cam = MainCamera()) {
        view.hasCamera = true;
        view.worldToScreen = cam->WorldToScreenMatrix();
        view.pixelsPerUnit = cam->pixelsPerUnit();
        view.worldRect = cam->WorldRect();
        view.background = cam->backgroundColor;
    }
    return view;
}

const DrawList& RenderSystem::BuildFrame() {
    // Done before the walk, since compacting during it would shift sources under the index.
    CompactSources();
    view_ = CurrentView();
    list_.Clear();
    // Sources that register during the pass draw from the next frame.
    size_t n = sources_.size();
    // Walks by index because a Submit that registers a source can reallocate the vector; the null
    // test skips sources removed earlier in the same pass.
    for (size_t i = 0; i < n; ++i)
        if (DrawSource* s = sources_[i]) s->Submit(list_, view_);
    list_.Sort();
    return list_;
}

void RenderSystem::RenderStep() {
    if (!backend_->ShowsFrames() || lifecycle_.inBackground()) {
        shownValid_ = false;  // what was on screen may be gone when it shows again
        return;
    }
    BuildFrame();
    // The view is compared as well as the list, as a camera or screen change can alter the picture
    // with the same items.
    if (shownValid_ && view_ == shownView_ && list_ == shown_) return;
    backend_->Draw(list_, view_);
    // Copying into kept storage: a steady frame still allocates nothing.
    shown_ = list_;
    shownView_ = view_;
    shownValid_ = true;
}

FrameCapture RenderSystem::Capture() {
    // Replaces list_ and view_ but leaves shown_ alone, so a capture does not disturb the next
    // RenderStep comparison.
    BuildFrame();
    // The offscreen renderer is kept between captures and made again only when the screen size
    // differs.
    if (!offscreen_ || offscreen_->width() != screenWidth_ || offscreen_->height() != screenHeight_)
        offscreen_ = SdlRenderer::CreateOffscreen(screenWidth_, screenHeight_);
    if (!offscreen_) return {};
    offscreen_->Draw(list_, view_);
    return offscreen_->ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    FrameCapture shot = Capture();
    if (shot.empty()) {
        Log::Error(fmt::format("[Render] Cannot capture a screenshot for {}", path));
        return false;
    }
    return shot.SavePng(path);
}

}  // namespace platform
