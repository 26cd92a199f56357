#include "platform/core/HeapWarmUp.h"

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void warmHeapOnce(size_t bytes) {
    static bool done = false;
    if (done) return;
    done = true;
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Blocks below the allocator's own-mapping size come from the heap itself; freed together
    // they stay there as one free stretch, already backed by memory. Lists of a few megabytes
    // (a canvas's cells, a frame's instances) come from the heap too rather than each from a
    // fresh mapping.
    constexpr size_t kBlock = 64 * 1024, kPage = 4096;
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes * 2));
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock);
    for (size_t made = 0; made < bytes; made += kBlock) {
        auto* p = static_cast<volatile char*>(std::malloc(kBlock));
        if (!p) break;
        for (size_t at = 0; at < kBlock; at += kPage) p[at] = 0;
        blocks.push_back(const_cast<char*>(p));
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
#else
    (void)bytes;
#endif
}

}  // namespace engine
