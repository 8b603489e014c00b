/*
 * Writes a number to the label at once with commas, or through a tween in plain digits. cur_int is
 * where the next count starts and changes only when a number is shown directly, a count completes
 * or a text is shown. Both Show methods complete a running count first, while hiding, disabling
 * and destroying drop it, which leaves cur_int at the value that count started from.
 */
#include "ui/widgets/TextNumber.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "foundation/utilities/Extentions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"

// The view points into the caller's buffer and has no terminator. The longest result,
// -2,147,483,648, takes 14 of the 16 characters.
std::string_view TextNumber::FormatGrouped(int number, char (&buffer)[16]) {
    // Written backwards from the end of the buffer: digits, a comma every three.
    char* end = buffer + sizeof(buffer);
    char* p = end;
    // Widened first, since the absolute value of the smallest int does not fit an int.
    long long value = std::llabs(static_cast<long long>(number));
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
        ++digits;
    } while (value > 0);
    if (number < 0) *--p = '-';
    return {p, static_cast<size_t>(end - p)};
}

void TextNumber::ShowPlain(int number) {
    platform::TextRenderer* label = TxtNumber();
    if (!label) return;
    char buffer[16];
    auto end = fmt::format_to_n(buffer, sizeof(buffer), "{}", number).out;
    label->SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void TextNumber::Show(int number, bool smooth, float time, std::function<void()> callback) {
    // Completing also sets cur_int to the old count's target, so a new count starts from there.
    Extentions::CheckKillTween(tween, true);
    if (!smooth) {
        cur_int = number;
        if (platform::TextRenderer* label = TxtNumber()) {
            char buffer[16];
            label->SetText(FormatGrouped(number, buffer));
        }
        if (callback) callback();
        return;
    }
    platform::Ref<TextNumber> self(this);
    shown_ = cur_int;
    tween = platform::Tweens::Float(*this, static_cast<float>(cur_int), static_cast<float>(number),
                                    time,
                                    [self](float v) {
                                        TextNumber* t = self.Get();
                                        if (!t) return;
                                        int value = static_cast<int>(std::lround(v));
                                        // Counting from 10 to 12, a step of 10.2 rounds to 10 and
                                        // writes nothing; 10.6 then writes 11.
                                        if (value == t->shown_) return;
                                        t->shown_ = value;
                                        t->ShowPlain(value);
                                    })
                .OnComplete([self, number, callback = std::move(callback)] {
                    if (TextNumber* t = self.Get()) {
                        // The tween's floats hold every whole number only up to 16,777,216, so the
                        // end uses the exact int.
                        t->cur_int = number;
                        t->ShowPlain(number);
                        if (platform::TextRenderer* label = t->TxtNumber(); label && number == 0)
                            label->gameObject()->SetActive(false);
                    }
                    if (callback) callback();
                });
}

void TextNumber::Show(std::string_view text, std::function<void()> callback) {
    Extentions::CheckKillTween(tween, true);
    if (platform::TextRenderer* label = TxtNumber()) {
        label->sortingOrder = 1;
        label->SetText(text);
    }
    cur_int = 0;
    if (callback) callback();
}

void TextNumber::TurnOnOff(bool display) {
    if (platform::TextRenderer* label = TxtNumber()) label->gameObject()->SetActive(display);
    Extentions::CheckKillTween(tween, false);
}

void TextNumber::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void TextNumber::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}
