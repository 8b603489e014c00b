/*
 * Builds a trap's label and colour from its number, refreshes them whenever the trap is shown, and
 * destroys the trap's game object once it has struck.
 */
#include "level/Harmful.h"
#include "level/FloorBase.h"

#include <fmt/format.h>

#include "platform/core/Object.h"

std::string Harmful::LabelOf(int power, bool mutible) {
    if (mutible) {
        // Ten times the factor: 15 reads x1.5, -5 reads x0.5.
        float factor = (power < 2 ? -power : power) / 10.f;
        return fmt::format("x{}", factor);
    }
    // A negative number already prints its own minus sign, so a plus is added only from zero up:
    // -3 reads "-3", 4 reads "+4".
    return power < 0 ? fmt::format("{}", power) : fmt::format("+{}", power);
}

platform::Color Harmful::LabelColorOf(int power, bool mutible) {
    if (mutible) return power < 2 ? RED : BLUE;
    return power < 0 ? RED : BLUE;
}

void Harmful::Show(int power_, FloorBase* floor) {
    CharBase::Show(power_, floor);
    SetLabel(LabelOf(power, isMutible), LabelColorOf(power, isMutible));
}

void Harmful::Harm() {
    platform::Object::Destroy(gameObject());
}
