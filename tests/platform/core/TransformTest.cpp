/*
 * Pins down the rotation convention and checks that world values follow from local ones through
 * reparenting and edits. The Euler tests fix the order in which angles apply and how they are read
 * back. The hierarchy tests compare what Transform returns with known numbers or with helpers that
 * climb the parent chain and work out matrix, position, rotation and scale from the local parts on
 * each call. Those helpers keep nothing between calls, so they cannot repeat an outdated value.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(Euler, ZThenXThenYAboutFixedAxes) {
    // (90, 0, 0) looks straight down.
    EXPECT_TRUE(approx(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0}));
    // z first, then x, then y: the order shows when two angles combine.
    Quat q = Quat::euler(90, 90, 0);
    // The x turn tips forward down onto the y axis, where the later y turn leaves it. Applied the
    // other way round, y would send forward to (1, 0, 0) and the x turn would leave it there.
    EXPECT_TRUE(approx(q * Vec3::forward(), {0, -1, 0}));
    // Right lies on the x axis, so the x turn does nothing to it and the y turn alone takes it to
    // (0, 0, -1).
    EXPECT_TRUE(approx(q * Vec3::right(), {0, 0, -1}));
    EXPECT_TRUE(approx(Quat::euler(0, 0, 90) * Vec3::right(), {0, 1, 0}));
}

TEST(Euler, ReadBackWithTheSameConvention) {
    // Includes x at -90, where y and z turn about the same line and many triples mean one
    // rotation, and x at 89, just short of the other pole.
    const Vec3 cases[] = {{-90, 90, 0}, {30, 45, 60}, {10, 200, 350}, {0, 270, 0}, {89, 10, 20}};
    for (Vec3 c : cases) {
        Quat q = Quat::euler(c);
        Vec3 back = q.eulerAngles();
        // Compares rotations, not angles, since the triple read back may differ from the one put
        // in and still mean the same turn.
        EXPECT_LT(angleBetween(Quat::euler(back), q), 0.05f) << c.x << "," << c.y << "," << c.z;
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Well away from the poles the angles themselves must come back.
    Vec3 e = Quat::euler(30, 45, 60).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseAndPutsTheChildLast) {
    TestWorld tw;
    tw.loadScene([](World& w) { w.createObject("root"); });
    World& w = tw.world();
    GameObject& parent = w.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    // An even scale: an uneven one could shear a turned child, and then no local position,
    // rotation and scale would reproduce its world pose.
    parent.transform().setLocalScale({2, 2, 2});
    parent.createChild("first");
    GameObject& mover = w.createObject("mover");
    mover.transform().setPosition({1, 2, 3});
    mover.transform().setEulerAngles({-90, 180, 0});

    mover.setParent(&parent);
    EXPECT_EQ(parent.child(1).name(), "mover");
    // The child "first" holds index 0, so the newcomer goes after it.
    EXPECT_EQ(mover.siblingIndex(), 1);
    EXPECT_TRUE(approx(mover.transform().position(), {1, 2, 3}));
    EXPECT_LT(angleBetween(mover.transform().rotation(), Quat::euler(-90, 180, 0)), 0.01f);
    // Under a parent scaled by 2 the mover's local scale has to become 0.5 for this to stay 1.
    EXPECT_TRUE(approx(mover.transform().lossyScale(), {1, 1, 1}));

    // The parent goes from x = 10 to 20, and the mover follows by the same 10, from 1 to 11.
    parent.transform().setPosition({20, 0, 0});
    EXPECT_TRUE(approx(mover.transform().position(), {11, 2, 3})) << "children move with their parent";
    mover.setParent(nullptr);
    EXPECT_TRUE(approx(mover.transform().position(), {11, 2, 3}));
    EXPECT_EQ(parent.childCount(), 1);
}

TEST(Hierarchy, LocalAndWorldPointsRoundTrip) {
    TestWorld tw;
    tw.loadScene([](World& w) { w.createObject("root"); });
    GameObject& a = tw.world().createObject("a");
    a.transform().setPosition({1, 2, 3});
    a.transform().setEulerAngles({0, 90, 0});
    a.transform().setLocalScale({1, 2, 1});
    // Worked through: scaling gives (0.5, -2, 4), the turn about y gives (4, -2, -0.5), and the
    // move ends at (5, 0, 2.5).
    Vec3 p{0.5f, -1, 4};
    EXPECT_TRUE(approx(a.transform().inverseTransformPoint(a.transform().transformPoint(p)), p));
    EXPECT_TRUE(approx(a.transform().localToWorld().transformPoint(p), a.transform().transformPoint(p)));
}

Mat4 matrixFromScratch(const Transform& t) {
    const Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    // The parent's matrix stands on the left, so a point passes through the local matrix first and
    // then outward to the root.
    return t.parent() ? matrixFromScratch(*t.parent()) * local : local;
}

Quat rotationFromScratch(const Transform& t) {
    // Normalized at each level so that rounding does not build up along the chain.
    return t.parent() ? (rotationFromScratch(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
}

// Multiplies axis by axis and ignores rotation: a leaf scaled (2, 1, 3) under a top scaled by 2
// gives (4, 2, 6).
Vec3 scaleFromScratch(const Transform& t) {
    const Vec3 s = t.localScale();
    if (!t.parent()) return s;
    const Vec3 up = scaleFromScratch(*t.parent());
    return {up.x * s.x, up.y * s.y, up.z * s.z};
}

// As the hierarchy gives it, by parts: under a turned child of a parent scaled unevenly it is not
// the matrix's (a shear has no place in a position, rotation and scale).
Vec3 positionFromScratch(const Transform& t) {
    if (!t.parent()) return t.localPosition();
    const Vec3 s = scaleFromScratch(*t.parent()), l = t.localPosition();
    // With the starting poses below, mid is at (1, 2, 3) + (0, 2, 0) = (1, 4, 3). The leaf's local
    // x of 3 is scaled to 6 and turned to -z, which puts it at (1, 4, -3).
    return positionFromScratch(*t.parent()) + rotationFromScratch(*t.parent()) * Vec3{s.x * l.x, s.y * l.y, s.z * l.z};
}

// The world matrix and pose are kept between reads; each edit below comes after they were read,
// and what is read next must be what is worked out afresh from the hierarchy.
TEST(Hierarchy, TheKeptWorldMatrixAndPoseFollowEveryEditAboveAndBelow) {
    struct Case {
        const char* edit;
        // A plain function pointer, so the lambdas capture nothing and get their objects as
        // arguments; those objects are made anew for each case.
        void (*apply)(GameObject& top, GameObject& mid, GameObject& leaf, GameObject& other);
    };
    const Case cases[] = {
        {"top moved", [](GameObject& t, GameObject&, GameObject&, GameObject&) { t.transform().setPosition({5, 1, 0}); }},
        {"mid turned",
         [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.transform().setLocalEulerAngles({0, 30, 10}); }},
        {"leaf scaled",
         [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.transform().setLocalScale({2, 1, 3}); }},
        {"top moved twice, mid read between",
         [](GameObject& t, GameObject& m, GameObject&, GameObject&) {
             // The read between the moves brings mid up to date while leaf goes unread, so the
             // second move meets a chain that is only partly refreshed.
             t.transform().setPosition({1, 1, 1});
             (void)m.transform().localToWorld();
             t.transform().setPosition({-4, 0, 2});
         }},
        {"mid moved to a turned parent, world pose kept",
         [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.setParent(&o, true); }},
        {"mid moved to a turned parent, local pose kept",
         [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.setParent(&o, false); }},
        {"leaf made a root", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.setParent(nullptr, false); }},
        {"top moved twice, only the leaf's position read between",
         [](GameObject& t, GameObject&, GameObject& l, GameObject&) {
             // Here position is read and the matrix is not, so one may be fresh and the other
             // outdated when the second move comes.
             t.transform().setPosition({1, 1, 1});
             (void)l.transform().position();
             t.transform().setPosition({-4, 0, 2});
         }},
        {"pose copied onto mid",
         [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.transform().copyPoseFrom(o.transform()); }},
    };
    const Vec3 p{0.5f, -1, 4};
    for (const Case& c : cases) {
        TestWorld tw;
        tw.loadScene([](World& w) { w.createObject("root"); });
        World& w = tw.world();
        GameObject& top = w.createObject("top");
        GameObject& mid = top.createChild("mid");
        GameObject& leaf = mid.createChild("leaf");
        GameObject& other = w.createObject("other");
        top.transform().setPosition({1, 2, 3});
        top.transform().setLocalScale({2, 2, 2});
        mid.transform().setLocalPosition({0, 1, 0});
        mid.transform().setLocalEulerAngles({0, 90, 0});
        leaf.transform().setLocalPosition({3, 0, 0});
        other.transform().setPosition({-7, 0, 1});
        other.transform().setEulerAngles({45, 0, 0});
        // Scaled unevenly and turned, so that with mid beneath it the leaf's position by parts and
        // its matrix translation come apart; each is therefore checked against its own helper.
        other.transform().setLocalScale({1, 3, 1});
        // Without these reads no value would have been kept yet, and an edit that failed to
        // refresh one would go unnoticed.
        for (GameObject* g : {&top, &mid, &leaf, &other}) {
            (void)g->transform().localToWorld();
            (void)g->transform().position();
        }

        c.apply(top, mid, leaf, other);
        // No edit changes other, so it is left out.
        for (GameObject* g : {&top, &mid, &leaf}) {
            const Vec3 kept = g->transform().localToWorld().transformPoint(p);
            const Vec3 fresh = matrixFromScratch(g->transform()).transformPoint(p);
            EXPECT_TRUE(approx(kept, fresh, 1e-3f)) << c.edit << ": " << g->name() << " at " << kept.x << ","
                                                    << kept.y << "," << kept.z << ", not " << fresh.x << ","
                                                    << fresh.y << "," << fresh.z;
            EXPECT_TRUE(approx(g->transform().position(), positionFromScratch(g->transform()), 1e-4f)) << c.edit << ": " << g->name() << "'s position";
            const Vec3 d{0.3f, 1, -2};
            // Turns a vector instead of comparing components, because a quaternion and its
            // negative are the same rotation.
            EXPECT_TRUE(approx(g->transform().rotation() * d, rotationFromScratch(g->transform()) * d, 1e-4f))
                << c.edit << ": " << g->name() << "'s rotation";
            EXPECT_TRUE(approx(g->transform().lossyScale(), scaleFromScratch(g->transform()), 1e-5f))
                << c.edit << ": " << g->name() << "'s scale";
        }
    }
}

}  // namespace
