/*
 * Checks what a scene reload drops and keeps, and how objects destroyed within a frame are taken
 * down. Results are read from Probe's shared journal, cleared at the start of each test, and
 * through handles taken before the destruction, which turn false once their object is gone.
 * Requests for destruction or reload take effect as frames are stepped, so the checks follow a
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // Taken before the reload, because p itself must not be used once its scene is gone; the
    // handle can still be asked.
    Ref<Probe> old(p);
    p->invoke("Fire", 0.5f);
    p->startRoutine(p->Ticks(0.05f));
    tw.settings().setInt("Coins", 7);
    // Time scale is static state outside the world, so the test puts it back to 1 at its end for
    // the tests that follow.
    Time::setTimeScale(0.5f);
    tw.get("a").getComponent<Reloader>()->invoke("Reload", 0.0f);
    tw.step(2);
    EXPECT_FALSE(old) << "the old scene's objects are gone";
    ASSERT_NE(tw.find("a"), nullptr) << "and the scene is built anew";
    EXPECT_EQ(tw.world().delayedCalls().size(), 0u);
    journal().clear();
    // A routine that had survived would tick every 0.05 s and leave many entries in this span,
    // even at half speed.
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
    // Destroyed twice in one frame on purpose: the second request must not lead to a second
    // onDestroy.
    tw.world().destroy(a);
    tw.world().destroy(a);
    tw.step();
    EXPECT_EQ(count("p.destroy"), 1);
    journal().clear();
    tw.step(3);
    EXPECT_TRUE(journal().empty());
}

// Says at its destruction whether an object destroyed before it in the same frame still reads.
struct Witness : Behaviour<Witness> {
    Ref<GameObject> earlier;
    void onDestroy() override { journal().push_back(earlier ? "earlier alive" : "earlier gone"); }
};

// Many objects destroyed in one frame (a canvas's cells): each has its calls once, what was
// destroyed before it already reads as none, a parent destroyed after its child takes it along,
// and the siblings left keep their order.
TEST(Scene, ManyDestroyedInOneFrameLeaveTheRestInOrder) {
    journal().clear();
    TestWorld tw;
    tw.loadScene([](World& w) {
        GameObject& holder = w.createObject("holder");
        for (int i = 0; i < 200; ++i) w.createObject("c" + std::to_string(i), &holder).addComponent<Probe>().label =
            "c" + std::to_string(i);
        GameObject& sub = w.createObject("sub", &holder);
        sub.addComponent<Probe>().label = "sub";
        w.createObject("inner", &sub).addComponent<Probe>().label = "inner";
        w.createObject("lone").addComponent<Probe>().label = "lone";
    });
    tw.step();
    GameObject& holder = tw.get("holder");
    std::vector<Ref<GameObject>> gone;
    // Every other cell goes, 100 of the 200. Removal waits for the step, so the indexes into
    // holder stay valid while the loop runs.
    for (int i = 0; i < 200; i += 2) {
        GameObject& c = holder.child(i);
        // Each cell but the first watches the one queued just before it, which gives the 99
        // "earlier gone" entries expected below.
        if (i > 0) c.addComponent<Witness>().earlier = gone.back();
        gone.emplace_back(&c);
        tw.world().destroy(c);
    }
    GameObject& sub = *holder.findChild("sub");
    gone.emplace_back(sub.findChild("inner"));
    // The child is queued ahead of its parent, so sub's own removal later must not give inner a
    // second onDestroy.
    tw.world().destroy(*sub.findChild("inner"));
    gone.emplace_back(&sub);
    tw.world().destroy(sub);
    gone.emplace_back(&tw.get("lone"));
    tw.world().destroy(tw.get("lone"));
    tw.step();
    for (const Ref<GameObject>& g : gone) EXPECT_FALSE(g);
    EXPECT_EQ(count("earlier gone"), 99);
    EXPECT_EQ(count("earlier alive"), 0);
    for (const char* label : {"c0", "c198", "sub", "inner", "lone"}) EXPECT_EQ(count(std::string(label) + ".destroy"), 1) << label;
    EXPECT_EQ(count("c1.destroy"), 0);
    ASSERT_EQ(holder.childCount(), 100);
    // The odd cells remain in their old order: index 0 is c1 and index 99 is c199.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(holder.child(i).name(), "c" + std::to_string(2 * i + 1));
    EXPECT_EQ(tw.find("lone"), nullptr);
    // Removes c1, which leaves c3 at the front.
    tw.world().destroy(holder.child(0));
    tw.step();
    EXPECT_EQ(holder.childCount(), 99) << "one at a time still goes";
    EXPECT_EQ(holder.child(0).name(), "c3");
}

}  // namespace
