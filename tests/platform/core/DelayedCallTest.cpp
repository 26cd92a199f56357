#include <gtest/gtest.h>

#include "Probe.h"
#include "support/TestWorld.h"

using namespace engine;
using core_test::count;
using core_test::journal;
using core_test::Probe;
using testing_support::TestWorld;

namespace {

struct DelayedCall : ::testing::Test {
    TestWorld tw;
    Probe* p = nullptr;
    void SetUp() override {
        journal().clear();
        tw.loadScene([this](World& w) { p = &w.createObject("a").addComponent<Probe>(); });
        tw.step();
    }
    // Frames until the probe has fired `n` times (or the limit).
    int framesUntilFired(int n, int limit) {
        for (int f = 1; f <= limit; ++f) {
            tw.step();
            if (p->fired >= n) return f;
        }
        return -1;
    }
};

TEST_F(DelayedCall, FiresInTheFirstFramePastItsDelay) {
    p->invoke("Fire", 0.35f);
    // 0.35 s is exactly 21 frames of 1/60 s.
    EXPECT_EQ(framesUntilFired(1, 100), 21);
    EXPECT_GE(Time::time() - 1.0 / 60.0, 0.35 - 1e-6);
}

TEST_F(DelayedCall, FollowsTheTimeScale) {
    Time::setTimeScale(0.0f);
    p->invoke("Fire", 0.01f);
    tw.step(600);
    EXPECT_EQ(p->fired, 0) << "nothing fires while time stands still";
    Time::setTimeScale(0.01f);
    p->cancelInvoke();
    p->invoke("Fire", 0.035f);
    int frames = framesUntilFired(1, 1000);
    // 0.035 game seconds at a scale of 0.01 take 3.5 real seconds: 210 frames.
    EXPECT_GE(frames, 209);
    EXPECT_LE(frames, 211);
    Time::setTimeScale(1.0f);
}

TEST_F(DelayedCall, TiesRunInSchedulingOrderAndDuplicatesBothRun) {
    Probe& q = p->gameObject().addComponent<Probe>();
    q.label = "q";
    p->invoke("Note", 0.1f);
    q.invoke("Note", 0.1f);
    p->invoke("Note", 0.1f);
    p->invoke("Fire", 0.05f);
    tw.advance(0.2);
    std::vector<std::string> calls;
    for (auto& e : journal())
        if (e.find(".Note") != std::string::npos || e.find(".Fire") != std::string::npos) calls.push_back(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Fire", "p.Note", "q.Note", "p.Note"}));
}

TEST_F(DelayedCall, CancelAndQuery) {
    p->invoke("Fire", 0.1f);
    p->invoke("Note", 0.1f);
    EXPECT_TRUE(p->isInvoking("Fire"));
    p->cancelInvoke("Fire");
    EXPECT_FALSE(p->isInvoking("Fire"));
    EXPECT_TRUE(p->isInvoking());
    tw.advance(0.2);
    EXPECT_EQ(p->fired, 0);
    EXPECT_EQ(count("p.Note"), 1);
    EXPECT_FALSE(p->isInvoking());
}

TEST_F(DelayedCall, UnknownNameIsLoggedNotFatal) {
    p->invoke("NoSuchStep", 0.0f);
    tw.step(2);
    EXPECT_TRUE(tw.logged("no method 'NoSuchStep'"));
}

TEST_F(DelayedCall, CallsAndRoutinesDieWithTheirObject) {
    p->invoke("Fire", 0.1f);
    p->startRoutine(p->Ticks(0.05f));
    Ref<Probe> handle(p);
    tw.world().destroy(p->gameObject());
    tw.step();
    EXPECT_FALSE(handle);
    journal().clear();
    tw.advance(0.5);
    EXPECT_EQ(count("p.Fire"), 0);
    EXPECT_EQ(count("p.tick"), 0);
}

TEST_F(DelayedCall, RoutinesWaitGameTimeAndResumeInStartOrder) {
    Probe& q = p->gameObject().addComponent<Probe>();
    q.label = "q";
    journal().clear();
    q.startRoutine(q.Ticks(0.1f));
    p->startRoutine(p->Ticks(0.1f));
    EXPECT_EQ(journal(), (std::vector<std::string>{"q.tick", "p.tick"})) << "both run to their first wait";
    journal().clear();
    tw.step(5);
    EXPECT_EQ(count("q.tick"), 0);
    tw.step(2);  // 7 frames > 0.1 s
    std::vector<std::string> ticks;
    for (auto& e : journal())
        if (e.find(".tick") != std::string::npos) ticks.push_back(e);
    EXPECT_EQ(ticks, (std::vector<std::string>{"q.tick", "p.tick"}));
    p->stopAllRoutines();
    journal().clear();
    tw.advance(0.3);
    EXPECT_EQ(count("p.tick"), 0);
    EXPECT_GE(count("q.tick"), 2);
}

}  // namespace
