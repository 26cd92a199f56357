#include <gtest/gtest.h>

#include "Probe.h"
#include "support/TestWorld.h"

using namespace engine;
using core_test::count;
using core_test::journal;
using core_test::Probe;
using testing_support::TestWorld;

namespace {

// Asks for scene 1 again from inside a frame, as the game's restarts do.
struct Reloader : Behaviour<Reloader> {
    static const MethodTable<Reloader>& methods() {
        static const MethodTable<Reloader> t{{"Reload", &Reloader::Reload}};
        return t;
    }
    void Reload() { gameObject().world()->loadScene(1); }
};

TEST(Scene, ReloadDropsTheSceneAndKeepsTimeScaleSettingsAndTemplates) {
    journal().clear();
    TestWorld tw;
    tw.world().assets().create("kept");
    tw.loadScene([](World& w) {
        GameObject& g = w.createObject("a");
        g.addComponent<Probe>();
        g.addComponent<Reloader>();
    });
    tw.step();
    Probe* p = tw.get("a").getComponent<Probe>();
    Ref<Probe> old(p);
    p->invoke("Fire", 0.5f);
    p->startRoutine(p->Ticks(0.05f));
    tw.settings().setInt("Coins", 7);
    Time::setTimeScale(0.5f);
    tw.get("a").getComponent<Reloader>()->invoke("Reload", 0.0f);
    tw.step(2);
    EXPECT_FALSE(old) << "the old scene's objects are gone";
    ASSERT_NE(tw.find("a"), nullptr) << "and the scene is built anew";
    EXPECT_EQ(tw.world().delayedCalls().size(), 0u);
    journal().clear();
    tw.advance(1.0);
    EXPECT_EQ(count("p.Fire"), 0);
    EXPECT_EQ(count("p.tick"), 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(tw.settings().getInt("Coins"), 7);
    EXPECT_TRUE(tw.world().assets().has("kept"));
    Time::setTimeScale(1.0f);
}

TEST(Scene, DestroyCallsOnDestroyOnceAndNothingAfter) {
    journal().clear();
    TestWorld tw;
    tw.loadScene([](World& w) { w.createObject("a").addComponent<Probe>(); });
    tw.step();
    GameObject& a = tw.get("a");
    tw.world().destroy(a);
    tw.world().destroy(a);
    tw.step();
    EXPECT_EQ(count("p.destroy"), 1);
    journal().clear();
    tw.step(3);
    EXPECT_TRUE(journal().empty());
}

}  // namespace
