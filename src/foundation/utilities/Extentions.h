#pragma once
// Small helpers shared across the game: tween kill, time text, enumeration values, checked
// list access and an in-place shuffle.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/utilities/EnumValues.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class Extentions {
public:
    Extentions() = delete;

    // The generator behind Shuffle, made once with the default seed.
    static inline std::mt19937 rng{};

    // Kills a running tween; with `OnComplate` it first jumps to its end so its completion
    // runs. A handle whose tween already ended is left alone.
    static void CheckKillTween(platform::Tween& tween, bool OnComplate);
    static void CheckKillTween(platform::Sequence& tween, bool OnComplate);

    // "hh:mm:ss", hours not limited to 24 ("25:00:00"); a negative duration shows "00:00:00".
    static std::string GetHoursBySeconds(int64_t secs);

    // Every value of the enumeration, in declaration order.
    template <ListedEnum E>
    static std::span<const E> GetValues() {
        return EnumValues<E>::values;
    }

    // The element at `index`, or the empty value (null for pointers and refs) for a missing
    // list or an index outside 0..count - 1.
    template <class T>
    static T GetElementCheckNull(const std::vector<T>* lstOject, int index) {
        if (!lstOject || index < 0 || index >= static_cast<int>(lstOject->size())) return T{};
        return (*lstOject)[index];
    }
    template <class T>
    static T GetElementCheckNull(const std::vector<T>& lstOject, int index) {
        return GetElementCheckNull(&lstOject, index);
    }

    // In-place random permutation drawn from rng.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = std::uniform_int_distribution<int>(0, n - 1)(rng);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
