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

// Shows the objects it is given on its first update.
class Shower : public Behaviour<Shower> {
public:
    std::vector<GameObject*> toShow;
    void update() override {
        for (GameObject* g : toShow) g->setActive(true);
        toShow.clear();
    }
};

// Has a start and nothing to run each frame.
class StartOnly : public Behaviour<StartOnly> {
public:
    void start() override { journal().push_back("quiet.start"); }
};

std::vector<std::string> without(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& e : journal())
        if (e.size() < suffix.size() || e.compare(e.size() - suffix.size(), suffix.size(), suffix) != 0)
            out.push_back(e);
    return out;
}

TEST_F(FrameLoop, AnObjectShownDuringAnUpdateStartsInThatPassOnlyWhenItComesLater) {
    GameObject *early = nullptr, *late = nullptr, *quiet = nullptr;
    Shower* shower = nullptr;
    tw.loadScene([&](World& w) {
        early = &w.createObject("early");
        early->addComponent<Probe>().label = "early";
        shower = &w.createObject("shower").addComponent<Shower>();
        late = &w.createObject("late");
        late->addComponent<Probe>().label = "late";
        quiet = &w.createObject("quiet");
        quiet->addComponent<StartOnly>();
        for (GameObject* g : {early, late, quiet}) g->setActive(false);
    });
    tw.step(3);
    EXPECT_TRUE(journal().empty()) << "hidden objects neither wake nor start";
    shower->toShow = {quiet, late, early};
    tw.step();
    // Later in creation order: started and updated in this update pass. Earlier: woken only.
    EXPECT_EQ(without(".fixed"), (std::vector<std::string>{"late.awake", "early.awake", "late.start", "late.update",
                                                           "quiet.start", "late.late"}));
    journal().clear();
    tw.step();
    EXPECT_EQ(without(".fixed"),
              (std::vector<std::string>{"early.start", "early.update", "late.update", "early.late", "late.late"}));
}

TEST_F(FrameLoop, HiddenBeforeItsStartItStartsOnceWhenShownAgain) {
    GameObject* g = nullptr;
    tw.loadScene([&](World& w) {
        g = &w.createObject("a");
        g->addComponent<Probe>();
    });
    g->setActive(false);  // woken, never started
    tw.step(3);
    EXPECT_EQ(count("p.start"), 0);
    EXPECT_EQ(count("p.update"), 0);
    g->setActive(true);
    tw.step(2);
    EXPECT_EQ(count("p.start"), 1);
    EXPECT_EQ(count("p.update"), 2);
}

TEST_F(FrameLoop, AfterDestroysTheRestRunOnceEachInCreationOrder) {
    std::vector<GameObject*> objects;
    tw.loadScene([&](World& w) {
        for (const char* name : {"a", "x", "b", "y", "c", "d"}) {
            objects.push_back(&w.createObject(name));
            if (*name == 'x' || *name == 'y')
                objects.back()->addComponent<StartOnly>();  // nothing to run each frame, between the others
            else
                objects.back()->addComponent<Probe>().label = name;
        }
    });
    tw.step();
    destroy(*objects[1]);
    destroy(*objects[2]);
    tw.step();
    auto& added = objects[0]->addComponent<Probe>();  // a later slot than every other
    added.label = "a2";
    tw.step();  // a2 starts
    journal().clear();
    tw.step();
    EXPECT_EQ(without(".fixed"), (std::vector<std::string>{"a.update", "c.update", "d.update", "a2.update", "a.late",
                                                           "c.late", "d.late", "a2.late"}));
}

}  // namespace
