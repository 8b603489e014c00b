/*
 * Translates SDL events into engine calls: pointer and key events go to Input, app and window
 * events to AppLifecycle, the engine's focus call or a redraw. Mouse and touch share one pointer,
 * and fingerDown_ and mouseDown_ record which of them holds it; the two are never true together,
 * since each is set only while the other is clear. Positions are converted with the geometry
 * passed to each call, so it must match the window at that moment.
 */
#include "platform/render/SdlEventMapper.h"

#include "platform/core/AppLifecycle.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {

// Letters, digits and function keys are mapped by offset, so the matching KeyCode values must stay
// consecutive: SDLK_c becomes KeyCode::A + 2. Keys outside the table give None, which Handle
// drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // The Android back button acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::None;
    }
}

// Gives the button numbers Input is called with; -1 marks buttons, such as the side ones, that
// Handle ignores.
int MapButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Window points (origin top-left) -> drawable pixels (origin bottom-left).
Vector2 FromWindow(int x, int y, const SdlEventMapper::Geometry& g) {
    // The ratio is the pixel density: a 400 x 300 window with an 800 x 600 drawable gives 2. The
    // lower bound of 1 avoids dividing by zero for a window with no size.
    float sx = static_cast<float>(g.drawableWidth) / std::max(g.windowWidth, 1);
    float sy = static_cast<float>(g.drawableHeight) / std::max(g.windowHeight, 1);
    // In that window, point (100, 50) becomes (200, 600 - 100) = (200, 500).
    return {x * sx, g.drawableHeight - y * sy};
}

// Touch positions are 0..1 across the window, origin top-left.
Vector2 FromTouch(float x, float y, const SdlEventMapper::Geometry& g) {
    // Already a fraction of the window, so no density is needed: (0.25, 0.25) on an 800 x 600
    // drawable is (200, 450).
    return {x * g.drawableWidth, g.drawableHeight - y * g.drawableHeight};
}

void Lifecycle(Engine& engine, AppEvent event) {
    engine.GetService<AppLifecycle>().Handle(event);
}

}  // namespace

// Returns true only when the window's size changed, so the caller can react; every other event
// gives false, whether it was used or not.
bool SdlEventMapper::Handle(const SDL_Event& e, Engine& engine, const Geometry& g) {
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_APP_TERMINATING:
            Lifecycle(engine, AppEvent::Terminating);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // The pointer is let go before the lifecycle handlers run, here and in the next case,
            // so they never see a finger or button still recorded as held.
            ReleasePointer();
            Lifecycle(engine, AppEvent::WillEnterBackground);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            ReleasePointer();
            Lifecycle(engine, AppEvent::DidEnterBackground);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            Lifecycle(engine, AppEvent::WillEnterForeground);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Lifecycle(engine, AppEvent::DidEnterForeground);
            // Without this, a frame equal to the last one would be skipped and a lost picture
            // would stay lost.
            engine.GetService<RenderSystem>().Redraw();
            break;
        case SDL_APP_LOWMEMORY:
            Lifecycle(engine, AppEvent::LowMemory);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // A desktop's background: the same pause as a phone's.
                    ReleasePointer();
                    // The flag pairs the events: a repeated minimise sends one background event,
                    // and the cases below send a foreground event only after a minimise, not when
                    // a window is first shown or merely maximised.
                    if (!minimised_) Lifecycle(engine, AppEvent::DidEnterBackground);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_) Lifecycle(engine, AppEvent::DidEnterForeground);
                    minimised_ = false;
                    // Only SHOWN ends the hidden state; restoring or maximising leaves hidden_ as
                    // it was.
                    if (e.window.event == SDL_WINDOWEVENT_SHOWN) hidden_ = false;
                    engine.GetService<RenderSystem>().Redraw();
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Uncovered: the picture there may be gone, though the frame is the same.
                    engine.GetService<RenderSystem>().Redraw();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL can send both events for one resize, so the caller may get true twice in a
                // row.
                case SDL_WINDOWEVENT_RESIZED:
                    return true;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a copy of a touch
            if (fingerDown_) break;                          // a finger has the pointer
            int button = MapButton(e.button.button);
            if (button < 0) break;
            Vector2 p = FromWindow(e.button.x, e.button.y, g);
            // Follows the left button alone. No finger can take the pointer while this is set, so
            // the release of a held left button always gets past the finger check above.
            if (button == 0) mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(p, button);
            else
                Input::PointerUp(p, button);
            break;
        }
        case SDL_MOUSEMOTION:
            // The same two filters as for buttons: no mouse events made from touches, and no mouse
            // movement while a finger leads.
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
                Input::PointerMove(FromWindow(e.motion.x, e.motion.y, g));
            break;
        case SDL_FINGERDOWN:
            // The first finger down is the pointer until it lifts; other fingers, copies of
            // the mouse, and touches while the mouse button is held are ignored.
            if (fingerDown_ || mouseDown_ || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            fingerDown_ = true;
            // Moves and lifts are matched against this id; it means something only while
            // fingerDown_ is true.
            primaryFinger_ = e.tfinger.fingerId;
            Input::PointerDown(FromTouch(e.tfinger.x, e.tfinger.y, g));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == primaryFinger_)
                Input::PointerMove(FromTouch(e.tfinger.x, e.tfinger.y, g));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == primaryFinger_) {
                // Frees the pointer for the next finger that goes down. One already resting on the
                // screen does not take over: its moves and its lift stay ignored until it touches
                // anew.
                fingerDown_ = false;
                Input::PointerUp(FromTouch(e.tfinger.x, e.tfinger.y, g));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key gives one KeyDown and, on release, one
            // KeyUp.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            if (e.type == SDL_KEYDOWN)
                Input::KeyDown(k);
            else
                Input::KeyUp(k);
            break;
        }
        default:
            break;
    }
    return false;
}

void SdlEventMapper::ReleasePointer() {
    // The system keeps the lifts of fingers held as the app leaves; the next touch starts anew.
    fingerDown_ = false;
    mouseDown_ = false;
}

}  // namespace platform
