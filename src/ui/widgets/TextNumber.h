#pragma once
// TextNumber: the power number shown on heroes, enemies, weapons and traps: a world-space
// label that shows a number directly ("1,234") or counts to it ("1234" while counting).
// A count that ends on 0 hides the label; a direct show of 0 does not.

#include <functional>
#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/TextRenderer.h"
#include "ui/common/RunningTween.h"

class TextNumber : public platform::Cloneable<TextNumber> {
public:
    platform::ChildRef<platform::TextRenderer> txtNumber{""};
    int cur_int = 0;  // the number shown

    platform::TextRenderer* TxtNumber() const { return txtNumber.Get(this); }

    // `smooth`: counts from cur_int to `number` over `time` seconds, then runs `callback`.
    // Otherwise shows `number` at once and runs `callback`. A count still running is first
    // completed (its own callback runs), so the newest number is the one that stays.
    void Show(int number, bool smooth, float time, std::function<void()> callback);
    // Shows a text instead of a number (cur_int becomes 0), on sorting order 1.
    void Show(std::string_view text, std::function<void()> callback);
    // Shows or hides the label; a running count stops where it is.
    void TurnOnOff(bool display);

    // "1,234", "-56,789".
    static std::string_view FormatGrouped(int number, char (&buffer)[16]);

    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPlain(int number);

    Vesko::Engine::UI::RunningTween tween;
    int shown_ = 0;  // the value a count last put on the label
};
