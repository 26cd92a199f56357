#include "platform/core/HeapWarmUp.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <vector>

namespace {

long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// After the warm-up, a load's worth of small allocations lands on pages already backed, and
// freeing it gives them back to the heap, not to the system: the next load touches no fresh
// page either.
TEST(HeapWarmUp, AllocationsAfterItTouchNoFreshPages) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
    engine::warmHeapOnce(size_t{64} << 20);
    constexpr size_t kBlock = 512, kTotal = size_t{16} << 20, kPages = kTotal / 4096;
    for (int load = 0; load < 2; ++load) {
        std::vector<void*> blocks;
        blocks.reserve(kTotal / kBlock);
        const long before = minorFaults();
        for (size_t made = 0; made < kTotal; made += kBlock) {
            auto* p = static_cast<volatile char*>(std::malloc(kBlock));
            ASSERT_NE(p, nullptr);
            p[0] = 1;
            p[kBlock - 1] = 1;
            blocks.push_back(const_cast<char*>(p));
        }
        const long faults = minorFaults() - before;
        for (void* p : blocks) std::free(p);
        EXPECT_LT(faults, static_cast<long>(kPages / 20)) << "load " << load << ": " << faults << " fresh pages of "
                                                          << kPages;
    }
#endif
}

}  // namespace
