#pragma once
// Counts the heap allocations of the calling thread while counting is on, so a test or a
// benchmark can show that a steady frame allocates nothing. Include this header in exactly one
// source file of a program: it replaces the global operator new and delete, every form of them,
// so sanitizers see each new paired with its delete.

#include <cstdlib>
#include <new>

namespace alloc_count {

inline thread_local bool counting = false;
inline thread_local long allocations = 0;

// Runs `fn` with counting on and returns how many allocations it made.
template <class F>
long During(F&& fn) {
    long before = allocations;
    bool was = counting;
    counting = true;
    fn();
    counting = was;
    return allocations - before;
}

inline void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}

}  // namespace alloc_count

void* operator new(std::size_t size) {
    if (void* p = alloc_count::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return alloc_count::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return alloc_count::Allocate(size);
}

// free() pairs with the malloc() above; the compiler cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
