#pragma once
// Deals items in random order without repeats: each cycle hands out every item once, then a
// new cycle begins. Items at positions 0..cursor have not been dealt in the current cycle.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/system/Log.h"
#include "platform/time/Random.h"

template <class T>
class ShuffleBag {
public:
    ShuffleBag() : ShuffleBag(4) {}
    explicit ShuffleBag(int capacity) { bag.reserve(std::max(capacity, 0)); }
    ShuffleBag(std::initializer_list<T> items) : bag(items), cursor(Count() - 1) {}
    explicit ShuffleBag(std::span<const T> items)
        : bag(items.begin(), items.end()), cursor(Count() - 1) {}

    // The next item of the cycle; the default value when the bag is empty.
    T Next() {
        if (cursor >= Count()) cursor = Count() - 1;
        if (cursor < 1) {
            // The last item of a cycle is whatever remains at position 0.
            cursor = Count() - 1;
            return bag.empty() ? T{} : bag[0];
        }
        int index = static_cast<int>(platform::Random::value() * static_cast<float>(cursor + 1));
        index = std::clamp(index, 0, cursor);
        std::swap(bag[index], bag[cursor]);
        --cursor;
        return bag[cursor + 1];
    }

    // Adding or removing starts a new cycle.
    void Add(const T& item) {
        bag.push_back(item);
        cursor = Count() - 1;
    }
    bool Remove(const T& item) {
        cursor = Count() - 2;
        auto it = std::find(bag.begin(), bag.end(), item);
        if (it == bag.end()) return false;
        bag.erase(it);
        return true;
    }
    void RemoveAt(int index) {
        cursor = Count() - 2;
        if (index < 0 || index >= Count()) {
            platform::Log::Error("[ShuffleBag] RemoveAt index out of range");
            return;
        }
        bag.erase(bag.begin() + index);
    }
    void Clear() {
        bag.clear();
        cursor = -1;
    }

    // Unchecked, like a vector's: 0 <= index < Count().
    T& operator[](int index) { return bag[index]; }
    const T& operator[](int index) const { return bag[index]; }
    int Count() const { return static_cast<int>(bag.size()); }
    int IndexOf(const T& item) const {
        auto it = std::find(bag.begin(), bag.end(), item);
        return it == bag.end() ? -1 : static_cast<int>(it - bag.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool IsReadOnly() const { return false; }
    // Copies every item into `array` from `arrayIndex`; nothing when they do not fit.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + bag.size() > array.size()) {
            platform::Log::Error("[ShuffleBag] CopyTo target too small");
            return;
        }
        std::copy(bag.begin(), bag.end(), array.begin() + arrayIndex);
    }

    auto begin() const { return bag.begin(); }
    auto end() const { return bag.end(); }

private:
    std::vector<T> bag;
    int cursor = -1;
};
