#pragma once
// StateTable: the solver's memo of searched states. Every key is the same number of 64-bit
// words (a packed state); keys live one after another in one array and an open-addressing
// index finds them, so a state costs its words and a slot, with no allocation of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace levelcheck {

class StateTable {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    explicit StateTable(size_t wordsPerKey = 1) : words(wordsPerKey) {}

    // Forgets every key; `wordsPerKey` is the width of the keys from now on.
    void Reset(size_t wordsPerKey);
    // The number of the key (0, 1, 2… in the order keys were added), or kMissing.
    uint32_t Find(const uint64_t* key) const;
    // Adds a key that is not there yet and returns its number.
    uint32_t Add(const uint64_t* key);
    size_t Size() const { return count; }
    // Bytes held by the keys and the index.
    size_t Bytes() const;

private:
    static uint64_t Hash(const uint64_t* key, size_t words);
    bool Equal(uint32_t number, const uint64_t* key) const;
    void Grow();

    size_t words;
    size_t count = 0;
    std::vector<uint64_t> keys;   // key n is keys[n * words, (n + 1) * words)
    std::vector<uint32_t> slots;  // key numbers by hash, kMissing where free; size a power of 2
};

}  // namespace levelcheck
