#pragma once

#include <malloc.h>

#include <cstddef>

namespace Testing {

/// What the heap holds now. What the sanitizers allocate, glibc does not count, so there this is always zero.
inline std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Testing
