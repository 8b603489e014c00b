/*
 * Keeps fixed-width keys back to back in one array, numbers them in order of arrival, and maps
 * hashes to those numbers through an index of slots. Find and Add start at the same hashed slot
 * and step forward one at a time, so Find meets a key wherever Add left it.
 */
#include "StateTable.h"

#include <algorithm>

namespace levelcheck {

void StateTable::Reset(size_t wordsPerKey) {
    words = wordsPerKey;
    count = 0;
    keys.clear();
    slots.clear();
}

uint64_t StateTable::Hash(const uint64_t* key, size_t words) {
    // A 64-bit mix per word (splitmix64's finaliser), folded word by word.
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < words; ++i) {
        uint64_t x = key[i] + h;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        h = x ^ (x >> 31);
    }
    return h;
}

bool StateTable::Equal(uint32_t number, const uint64_t* key) const {
    return std::equal(key, key + words, keys.begin() + static_cast<ptrdiff_t>(number * words));
}

uint32_t StateTable::Find(const uint64_t* key) const {
    // With no slots the mask would wrap to all ones and the probe would read outside the index.
    if (slots.empty()) return kMissing;
    const size_t mask = slots.size() - 1;
    for (size_t i = Hash(key, words) & mask;; i = (i + 1) & mask) {
        const uint32_t number = slots[i];
        if (number == kMissing) return kMissing;
        if (Equal(number, key)) return number;
    }
}

// Does not look the key up first: a second copy would get a number Find never returns. The 33rd
// key grows 64 slots to 128, since 33 * 2 exceeds 64.
uint32_t StateTable::Add(const uint64_t* key) {
    // At most half full, so a probe for a missing key ends soon.
    if ((count + 1) * 2 > slots.size()) Grow();
    const uint32_t number = static_cast<uint32_t>(count++);
    keys.insert(keys.end(), key, key + words);
    const size_t mask = slots.size() - 1;
    size_t i = Hash(key, words) & mask;
    while (slots[i] != kMissing)
        i = (i + 1) & mask;
    slots[i] = number;
    return number;
}

void StateTable::Grow() {
    const size_t size = std::max<size_t>(64, slots.size() * 2);
    slots.assign(size, kMissing);
    const size_t mask = size - 1;
    // A slot depends on the mask, so each key is placed anew, but it keeps its number.
    for (size_t n = 0; n < count; ++n) {
        size_t i = Hash(keys.data() + n * words, words) & mask;
        while (slots[i] != kMissing)
            i = (i + 1) & mask;
        slots[i] = static_cast<uint32_t>(n);
    }
}

size_t StateTable::Bytes() const {
    return keys.capacity() * sizeof(uint64_t) + slots.capacity() * sizeof(uint32_t);
}

}  // namespace levelcheck
