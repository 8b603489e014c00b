#pragma once
// A pointer a stored record keeps to something it consults but does not own or store (a
// catalogue): copies share it, and comparing two records ignores it, so a record read from a
// file equals the live one it was written from.

template <class T>
class StoredLink {
public:
    StoredLink() = default;
    StoredLink(const T* target) : target_(target) {}

    const T* Get() const { return target_; }
    bool operator==(const StoredLink&) const { return true; }

private:
    const T* target_ = nullptr;
};
