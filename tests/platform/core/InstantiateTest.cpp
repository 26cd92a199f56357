/*
 * Exercises how a world copies templates, resolves handles, takes objects down and answers
 * hierarchy queries, with Probe's journal as the record of engine callbacks. The tests run on a
 * fixture that empties the journal and loads a scene with one object. They make templates through
 * assets() and live objects through createObject or instantiate, then step frames and compare what
 * was recorded. Destruction shows only once time has moved on, so a test steps or advances the
 * world before it looks for the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "platform/core/Singleton.h"
#include "support/TestWorld.h"

using namespace engine;
using core_test::journal;
using core_test::Probe;
using testing_support::TestWorld;

namespace {

struct Instantiate : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        // The journal is shared by the whole process, so entries left by an earlier test would
        // shift the indexes read below.
        journal().clear();
        tw.loadScene([](World& w) { w.createObject("root"); });
    }
};

TEST_F(Instantiate, CopyWakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
    GameObject& tpl = tw.world().assets().create("board");
    tpl.addComponent<Probe>().label = "t";
    tw.step();
    EXPECT_TRUE(journal().empty()) << "templates never wake or update";

    GameObject& copy = tw.world().instantiate(tpl, Vec3{1, 2, 3}, Quat::identity());
    Probe* c = copy.getComponent<Probe>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->wokeValue, 42) << "wake ran inside instantiate";
    // The template's label appears in the copy's entry, so field values are carried over before
    // awake runs. Only awake is there yet: start waits for the next step.
    EXPECT_EQ(journal(), (std::vector<std::string>{"t.awake"}));
    EXPECT_TRUE(approx(copy.transform().position(), {1, 2, 3}));
    tw.step();
    // Awake, start and at least one update make three entries; the assert also guards the index
    // read next.
    ASSERT_GE(journal().size(), 3u);
    // With start directly after awake at index 0, no kind of update can have slipped in between.
    EXPECT_EQ(journal()[1], "t.start");
    // Still the initial 0: awake ran on the copy's component and not on the template's.
    EXPECT_EQ(tpl.getComponent<Probe>()->wokeValue, 0);
}

// Handles that point into the copied tree are redirected to the matching part of the copy, and
// those that point out of it keep their target. Board's handle to cell0 becomes one to the copy's
// cell0, while cell0's handle to other still names other.
TEST_F(Instantiate, HandlesInsideTheTreeFollowTheCopy) {
    GameObject& other = tw.world().assets().create("other");
    GameObject& tpl = tw.world().assets().create("board");
    GameObject& cell = tpl.createChild("cell0");
    tpl.createChild("cell1");
    Probe& cellProbe = cell.addComponent<Probe>();
    Probe& p = tpl.addComponent<Probe>();
    // One handle names an object and the next a component, since both kinds have to be redirected.
    p.target = Ref<GameObject>(&cell);
    p.peer = Ref<Probe>(&cellProbe);
    cellProbe.target = Ref<GameObject>(&other);

    GameObject& copy = tw.world().instantiate(tpl);
    Probe* cp = copy.getComponent<Probe>();
    ASSERT_EQ(copy.childCount(), 2);
    EXPECT_EQ(copy.child(0).name(), "cell0");
    EXPECT_EQ(copy.child(1).name(), "cell1");
    EXPECT_EQ(cp->target.get(), &copy.child(0));
    EXPECT_EQ(cp->peer.get(), copy.child(0).getComponent<Probe>());
    EXPECT_EQ(copy.child(0).getComponent<Probe>()->target.get(), &other) << "outside handles stay";
    EXPECT_EQ(p.target.get(), &cell) << "the template keeps its own";
}

TEST_F(Instantiate, DestroyedTargetsReadAsNone) {
    GameObject& a = tw.world().createObject("a");
    Probe& pa = a.addComponent<Probe>();
    GameObject& b = tw.world().createObject("b");
    pa.target = Ref<GameObject>(&b);
    tw.world().destroy(b);
    EXPECT_TRUE(pa.target) << "destroy takes effect at the end of the frame";
    tw.step();
    EXPECT_FALSE(pa.target);
    EXPECT_EQ(pa.target.get(), nullptr);
    EXPECT_EQ(tw.find("b"), nullptr);

    GameObject& c = tw.world().createObject("c");
    Ref<GameObject> rc(&c);
    // With a delay the object outlives 0.4 s, short of the 0.5 s asked for, and is gone once the
    // total reaches 0.6 s.
    tw.world().destroy(c, 0.5f);
    tw.advance(0.4);
    EXPECT_TRUE(rc);
    tw.advance(0.2);
    EXPECT_FALSE(rc);
}

struct Solo : Behaviour<Solo> {
    // Static, so it outlasts any one world: a later claim succeeds only if an earlier, destroyed
    // holder reads as none.
    static inline Singleton<Solo> instance;
    bool registered = false;
    void awake() override { registered = instance.claim(this); }
};

// Copies wake in the order they are made, so first takes the claim and second is turned down. When
// first is destroyed the singleton reads as empty with no explicit release, and second is not
// moved up in its place; the next one to wake, third, gets it.
TEST_F(Instantiate, FirstLiveInstanceWinsAndADestroyedOneCountsAsNone) {
    GameObject& tpl = tw.world().assets().create("solo");
    // A template does not wake, so it makes no claim; if it did, first would already find the
    // place taken.
    tpl.addComponent<Solo>();
    GameObject& first = tw.world().instantiate(tpl);
    GameObject& second = tw.world().instantiate(tpl);
    EXPECT_TRUE(first.getComponent<Solo>()->registered);
    EXPECT_FALSE(second.getComponent<Solo>()->registered);
    EXPECT_EQ(Solo::instance.get(), first.getComponent<Solo>());
    tw.world().destroy(first);
    tw.step();
    EXPECT_FALSE(Solo::instance);
    GameObject& third = tw.world().instantiate(tpl);
    EXPECT_TRUE(third.getComponent<Solo>()->registered);
}

TEST_F(Instantiate, ComponentLookupAcrossTheHierarchy) {
    GameObject& a = tw.world().createObject("a");
    GameObject& b = a.createChild("b");
    GameObject& c = b.createChild("c");
    Probe& pc = c.addComponent<Probe>();
    a.setTag("Player");
    EXPECT_EQ(a.getComponentInChildren<Probe>(), &pc);
    // The upward search begins at the object itself, so c finds its own probe.
    EXPECT_EQ(c.getComponentInParent<Probe>(), &pc);
    EXPECT_EQ(pc.gameObject().root().name(), "a");
    EXPECT_EQ(tw.world().findWithTag("Player"), &a);
    EXPECT_EQ(tw.find("a/b/c"), &c);
    // c's own flag stays on, but a hidden parent makes it inactive in the hierarchy. The plain
    // search therefore skips its probe, and passing true brings it back.
    b.setActive(false);
    EXPECT_EQ(a.getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(a.getComponentInChildren<Probe>(true), &pc);
    a.setActive(false);
    EXPECT_EQ(tw.world().findWithTag("Player"), nullptr);
}

// Each change comes after the flags were read, so an answer kept from before would show.
TEST_F(Instantiate, ActiveInHierarchyFollowsEveryChangeAboveAnObject) {
    World& w = tw.world();
    GameObject& a = w.createObject("a");
    GameObject& b = a.createChild("b");
    GameObject& c = b.createChild("c");
    GameObject& hidden = w.createObject("hidden");
    hidden.setActive(false);
    GameObject& tpl = w.assets().create("tpl");
    tpl.createChild("inner");

    struct Case {
        const char* what;
        std::function<void()> change;
        bool a, b, c;
    };
    // The rows run in order on the same objects, so each expected triple depends on all the
    // changes before it; moving or dropping a row changes what later rows should give. For
    // example, b is still hidden when c moves directly under a, which is why that row expects
    // true, false, true.
    const Case cases[] = {
        {"hide the root", [&] { a.setActive(false); }, false, false, false},
        {"show it again", [&] { a.setActive(true); }, true, true, true},
        {"hide the middle", [&] { b.setActive(false); }, true, false, false},
        {"move c out from under it", [&] { c.setParent(&a); }, true, false, true},
        {"move c under a hidden root", [&] { c.setParent(&hidden); }, true, false, false},
        {"show that root", [&] { hidden.setActive(true); }, true, false, true},
        {"hide c itself", [&] { c.setActive(false); }, true, false, false},
        {"make c a root, still hidden", [&] { c.setParent(nullptr); }, true, false, false},
        {"show c and b", [&] { c.setActive(true), b.setActive(true); }, true, true, true},
    };
    for (const Case& k : cases) {
        (void)a.activeInHierarchy(), (void)b.activeInHierarchy(), (void)c.activeInHierarchy();
        k.change();
        EXPECT_EQ(a.activeInHierarchy(), k.a) << k.what;
        EXPECT_EQ(b.activeInHierarchy(), k.b) << k.what;
        EXPECT_EQ(c.activeInHierarchy(), k.c) << k.what;
    }

    // Copies read their new place, not their source's.
    hidden.setActive(false);
    EXPECT_TRUE(tpl.findChild("inner")->activeInHierarchy());
    // The same child that reads active in the template reads inactive here, because its new parent
    // chain includes a hidden object.
    GameObject& underHidden = w.instantiate(tpl, &hidden);
    EXPECT_FALSE(underHidden.findChild("inner")->activeInHierarchy());
    // After the last row a and b are both shown, so the copy's b is active too.
    GameObject& copyOfA = w.instantiate(a);
    EXPECT_TRUE(copyOfA.findChild("b")->activeInHierarchy());
    tpl.setActive(false);
    EXPECT_FALSE(tpl.findChild("inner")->activeInHierarchy()) << "a hidden template hides its parts";
    EXPECT_FALSE(w.instantiate(tpl, &a).findChild("inner")->activeInHierarchy())
        << "the copy of a hidden template stays hidden";
}

}  // namespace
