#include <gtest/gtest.h>

#include "Probe.h"
#include "support/TestWorld.h"

using namespace engine;
using core_test::count;
using core_test::journal;
using core_test::Probe;
using testing_support::TestWorld;

namespace {

struct FrameLoop : ::testing::Test {
    TestWorld tw;
    void SetUp() override { journal().clear(); }
};

TEST_F(FrameLoop, EveryObjectWakesBeforeAnyStartsAndStartPrecedesUpdate) {
    tw.loadScene([](World& w) {
        w.createObject("a").addComponent<Probe>().label = "a";
        w.createObject("b").addComponent<Probe>().label = "b";
    });
    // Labels are set after addComponent; the scene wakes only once the builder has returned.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.awake", "b.awake"}));
    journal().clear();
    tw.step();
    ASSERT_GE(journal().size(), 4u);
    EXPECT_EQ(journal()[0], "a.start");
    EXPECT_EQ(journal()[1], "b.start");
}

TEST_F(FrameLoop, PhasesRunInFrameOrder) {
    Probe* p = nullptr;
    tw.loadScene([&](World& w) { p = &w.createObject("a").addComponent<Probe>(); });
    tw.step(3);  // past start, with the fixed-step accumulator primed
    journal().clear();
    p->invoke("Note", 0.0f);
    p->startRoutine(p->Frames());  // runs to its first wait at once
    journal().clear();
    tw.step(2);
    // A frame: fixed steps (when due), update, due calls, routines, late update.
    std::vector<std::string> second(journal().end() - 3, journal().end());
    EXPECT_EQ(second, (std::vector<std::string>{"p.update", "p.frame", "p.late"}));
    auto note = std::find(journal().begin(), journal().end(), "p.Note");
    auto firstUpdate = std::find(journal().begin(), journal().end(), "p.update");
    auto firstFrame = std::find(journal().begin(), journal().end(), "p.frame");
    ASSERT_NE(note, journal().end());
    EXPECT_LT(firstUpdate, note);
    EXPECT_LT(note, firstFrame);
}

TEST_F(FrameLoop, FixedStepsFollowGameTime) {
    tw.loadScene([](World& w) { w.createObject("a").addComponent<Probe>(); });
    tw.step(60);  // one second of game time is 50 steps of 0.02 s
    EXPECT_EQ(count("p.fixed"), 50);
    journal().clear();
    Time::setTimeScale(0.0f);
    tw.step(60);
    EXPECT_EQ(count("p.fixed"), 0);
    EXPECT_EQ(count("p.update"), 60);
    Time::setTimeScale(1.0f);
}

TEST_F(FrameLoop, SwitchedOffAndHiddenComponentsGetNoUpdates) {
    Probe* p = nullptr;
    GameObject* parent = nullptr;
    tw.loadScene([&](World& w) {
        parent = &w.createObject("parent");
        p = &parent->createChild("child").addComponent<Probe>();
    });
    tw.step();
    p->invoke("Fire", 0.05f);
    p->setEnabled(false);
    journal().clear();
    tw.step(6);
    EXPECT_EQ(count("p.update"), 0);
    EXPECT_EQ(p->fired, 1) << "a switched-off component's delayed calls still run";
    p->setEnabled(true);
    parent->setActive(false);
    tw.step(2);
    EXPECT_EQ(count("p.update"), 0);
    parent->setActive(true);
    tw.step();
    EXPECT_EQ(count("p.update"), 1);
}

}  // namespace
