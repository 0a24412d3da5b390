#pragma once
// How much of the running thread's stack is left: the recursive readers (SQL translator,
// PL/SQL parser) and the interpreter check it besides their nesting counts, so that input
// nested within the counts still cannot exhaust a small stack (a worker thread, or a build
// with sanitizers whose frames are several times larger).
#include <pthread.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ora {

struct StackState {
    size_t left;  // bytes below the caller's frame; SIZE_MAX when the thread's stack is unknown
    size_t size;  // the thread's whole stack
};

inline StackState stackState() {
    struct Bounds {
        uintptr_t low = 0, high = 0;
        Bounds() {
            pthread_attr_t a;
            if (pthread_getattr_np(pthread_self(), &a) != 0) return;
            void* addr = nullptr;
            size_t size = 0;
            if (pthread_attr_getstack(&a, &addr, &size) == 0) {
                low = reinterpret_cast<uintptr_t>(addr);
                high = low + size;
            }
            pthread_attr_destroy(&a);
        }
    };
    thread_local const Bounds bounds;
    const char here = 0;
    const auto at = reinterpret_cast<uintptr_t>(&here);
    if (at <= bounds.low || at >= bounds.high) return {SIZE_MAX, 0};  // not on this stack (unknown)
    return {size_t(at - bounds.low), size_t(bounds.high - bounds.low)};
}

// What a recursive reader leaves for the work after it (SQLite, error handling): 1 MB, or a
// quarter of a smaller stack.
constexpr size_t kStackReserve = 1024 * 1024;

inline bool stackExhausted() {
    const StackState s = stackState();
    return s.left < std::min(kStackReserve, s.size / 4);
}

}  // namespace ora
