// The check of programmer errors: it stops the sanitizer build at a failed condition and lets a
// holding one pass; in release it is not compiled in.
#include <gtest/gtest.h>

#include "platform/core/DebugCheck.h"

namespace {

#if defined(CUBILOOM_DEBUG_CHECKS)
TEST(DebugCheck, AFailedCheckStopsTheProgramNamingItself) {
    const int slot = 11;
    EXPECT_DEATH(CUBILOOM_CHECK(slot <= 10, "an editor slot outside 1 to 10"),
                 "check failed: slot <= 10 \\(an editor slot outside 1 to 10\\)");
}
#endif

TEST(DebugCheck, AHoldingCheckLetsTheCodeRunOn) {
    int reached = 0;
    CUBILOOM_CHECK(reached == 0, "nothing ran before");
    reached = 1;
    EXPECT_EQ(reached, 1);
}

}  // namespace
