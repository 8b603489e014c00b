/*
 * Sets a recipe's finishing options and returns the recipe for chaining; each call replaces the
 * earlier value, so Trim sets loudnessDb outright.
 */
#include "SoundRecipe.h"

namespace soundgen {

SoundRecipe& SoundRecipe::WithEcho(double delay, double feedback, double mix, double damping) {
    echo = {delay, feedback, mix, damping};
    return *this;
}

SoundRecipe& SoundRecipe::Trim(double db) {
    loudnessDb = db;
    return *this;
}

SoundRecipe& SoundRecipe::Drive(double amount) {
    drive = amount;
    return *this;
}

}  // namespace soundgen
