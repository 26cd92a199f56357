#pragma once
// A private virtual X display for the tests that open windows. Started once per test process,
// with Xvfb choosing a free display number; DISPLAY points at it while it runs, and Mesa's
// software renderer is set to draw without worker threads (XvfbDisplay.cpp says why).
#include <string>

namespace render_test {

class XvfbDisplay {
public:
    // The process's display, started on first use.
    static XvfbDisplay& shared();
    ~XvfbDisplay();

    bool installed() const { return installed_; }
    bool running() const { return pid_ > 0; }
    const std::string& name() const { return name_; }  // ":N"
    const std::string& problem() const { return problem_; }

private:
    XvfbDisplay();
    bool installed_ = false;
    int pid_ = -1;
    std::string name_;
    std::string problem_;
};

}  // namespace render_test

// In a test body: skips when Xvfb is not installed, fails when it is but does not start.
#define REQUIRE_XVFB()                                                             \
    do {                                                                           \
        auto& xvfb_ = ::render_test::XvfbDisplay::shared();                        \
        if (!xvfb_.installed()) GTEST_SKIP() << "Xvfb is not installed";           \
        ASSERT_TRUE(xvfb_.running()) << "Xvfb did not start: " << xvfb_.problem(); \
    } while (0)
