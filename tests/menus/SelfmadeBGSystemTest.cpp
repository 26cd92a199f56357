// The floating cubes behind the menus: the three waves' timing, the placement in the frame of
// the component's object, the thresholds of the cycle, the colour draws, the greying and the
// recycling that never makes or destroys an object.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controller/SceneStartFixture.h"
#include "menus/SelfmadeBGSystemScript.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

using namespace controller_test;

namespace {

using Object = SelfmadeBGSystemScript::Object;
using MaterialRef = SelfmadeBGSystemScript::MaterialRef;

// Checks the cube background twice: in the full game scene, and in a small built world where the
// test picks templates, materials and wave lengths. The small world starts the component with one
// step; tests then advance game time, or write its timers and call fixedUpdate by hand, one call
// for each fixed step. A scoped source can pin the random draws, and has to exist before build,
// because the scene start already draws for wave 01. Object counts walk from the roots down
// through the children, so a cube made or destroyed on the way shows as a changed number.
size_t objectCount(engine::World& w) {
    size_t n = 0;
    std::vector<engine::GameObject*> todo;
    for (const auto& r : w.roots()) todo.push_back(r.get());
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        ++n;
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    return n;
}

// Reads x alone, which stands for the cube's size only while it is scaled evenly on its three
// axes.
float scaleOf(const Object& cube) { return cube->transform().localScale().x; }

// Comparing two results tells whether the same material is assigned, not whether two colours look
// alike. The object must carry its own MeshRenderer, so a cube that may draw only through a child
// is tested for one first.
const MaterialRef& ownMaterial(const engine::GameObject& g) {
    return g.getComponent<engine::MeshRenderer>()->sharedMaterial();
}

// ---- in the game scene -------------------------------------------------------------------------

class MenuBackground : public SceneStart {
protected:
    SelfmadeBGSystemScript* bg = nullptr;
    void SetUp() override {
        loadReturning();
        bg = object("selfmadeBGSystem").getComponent<SelfmadeBGSystemScript>();
        ASSERT_NE(bg, nullptr);
    }
    // Grey is left out on purpose: membership in this set shows that a cube has one of the eight
    // drawn colours.
    std::set<const engine::Material*> colourMaterials() {
        return {bg->red.get(),       bg->green.get(),  bg->blue.get(), bg->yellow.get(),
                bg->tourquois.get(), bg->violet.get(), bg->pink.get(), bg->orange.get()};
    }
};

// The advances add up along one time line, 1.0, 2.1, 4.2, 5.95 and 6.15 s, so changing one of them
// shifts the checks after it.
TEST_F(MenuBackground, WavesAppearTwoSecondsApartGrowShrinkAndComeBackRecoloured) {
    ASSERT_GE(bg->cubeArray01.size(), 10u);
    ASSERT_LE(bg->cubeArray03.size(), 15u);
    // Taken after the scene start, when the cubes of the waiting waves already exist, so later
    // waves must not raise it.
    const size_t objects = objectCount(tw.world());
    engine::GameObject& holder = object("bgCubesHolder");
    for (const Object& c : bg->cubeArray02) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->parent(), &object("selfmadeBGSystem")) << "waiting under the component's object";
        EXPECT_EQ(scaleOf(c), 0.0f) << "unseen until its wave starts";
    }

    tw.advance(1.0);
    for (const Object& c : bg->cubeArray01) {
        EXPECT_EQ(c->parent(), &holder);
        EXPECT_GT(scaleOf(c), 0.5f);
        EXPECT_LT(scaleOf(c), 3.0f);
    }
    tw.advance(1.1);  // 2.1 s
    for (const Object& c : bg->cubeArray01) EXPECT_FLOAT_EQ(scaleOf(c), 3.0f);
    for (const Object& c : bg->cubeArray02) EXPECT_EQ(c->parent(), &holder) << "wave 02 starts at 2 s";
    for (const Object& c : bg->cubeArray03) EXPECT_EQ(scaleOf(c), 0.0f);
    tw.advance(2.1);  // 4.2 s
    for (const Object& c : bg->cubeArray01) EXPECT_LT(scaleOf(c), 3.0f) << "shrinking after 4 s";
    for (const Object& c : bg->cubeArray03) EXPECT_GT(scaleOf(c), 0.0f) << "wave 03 starts at 4 s";

    std::vector<engine::Vec3> before;
    std::vector<const engine::Material*> coloursBefore;
    for (const Object& c : bg->cubeArray01) {
        before.push_back(c->transform().position());
        // A cube without a renderer of its own shows its colour on its first child, so the
        // material is read there.
        coloursBefore.push_back(c->getComponent<engine::MeshRenderer>() ? ownMaterial(*c).get()
                                                                        : ownMaterial(c->child(0)).get());
    }
    // Stops just short of the 6 s threshold, where the cubes are almost gone but not yet placed
    // again; the next 0.2 s crosses it.
    tw.advance(1.75);  // 5.95 s: shrunk away
    for (const Object& c : bg->cubeArray01) EXPECT_LT(scaleOf(c), 0.05f);
    tw.advance(0.2);  // just after 6 s: placed, growing and coloured again
    int moved = 0, recoloured = 0;
    for (size_t i = 0; i < bg->cubeArray01.size(); ++i) {
        const Object& c = bg->cubeArray01[i];
        moved += c->transform().position() != before[i];
        const engine::Material* now =
            c->getComponent<engine::MeshRenderer>() ? ownMaterial(*c).get() : ownMaterial(c->child(0)).get();
        EXPECT_EQ(colourMaterials().count(now), 1u);
        recoloured += now != coloursBefore[i];
        EXPECT_LT(scaleOf(c), 1.0f);
    }
    EXPECT_EQ(moved, static_cast<int>(bg->cubeArray01.size()));
    // A new draw may hit the colour the cube already had, so one changed cube is enough, while the
    // check above wants each of them moved.
    EXPECT_GT(recoloured, 0);

    // Samples from about 7.15 s to 20.15 s, which takes in the placements of wave 01 near 12 s and
    // 18 s as well.
    for (int s = 0; s < 14; ++s) {
        tw.advance(1.0);
        EXPECT_EQ(objectCount(tw.world()), objects) << "at " << 7 + s << " s";
    }
}

// ---- on a small stand-in scene -----------------------------------------------------------------

// Every draw of the engine gives `k`, so a draw over a to b gives a + k % (b - a).
struct FixedDraws {
    // The bound passed to the source is ignored; the same k comes back for templates, colours and
    // positions alike.
    explicit FixedDraws(uint32_t k) {
        engine::Random::setSource(std::make_unique<engine::ScriptedRandom>([k](uint64_t) { return k; }));
    }
    // The source is set through a static call and not for one world, so it must be cleared at the
    // end of the scope or it would reach into the next test.
    ~FixedDraws() { engine::Random::setSource(nullptr); }
};

// The index equals the draw that picks the template. Index 1 has a renderer on itself and on its
// child, 2 has a child without one, and 3 draws only through its child.
const char* const kTemplates[9] = {"plain", "withPart", "withBarePart", "partOnly", "t5", "t6", "t7", "t8", "t9"};

// The pointers are null until build has run, so each test calls it before it touches them. Another
// call to build fills them with the objects of the new scene.
class Background : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    SelfmadeBGSystemScript* bg = nullptr;
    engine::GameObject* system = nullptr;
    engine::GameObject* holder = nullptr;
    std::array<MaterialRef, 9> materials;  // red, green, blue, yellow, tourquois, violet, pink, orange, grey

    // The component's object is turned and moved, so its frame differs from the world's.
    void build(size_t wave01, size_t wave02, size_t wave03) {
        engine::AssetRegistry& assets = tw.world().assets();
        for (int i = 0; i < 9; ++i) {
            engine::GameObject& t = assets.create(kTemplates[i]);
            // Away from the origin and from the component's object, so a cube still standing where
            // its template stands can be recognised.
            t.transform().setPosition({5, 6, 7});
            if (i != 3) t.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube);
            if (i == 1 || i == 3)
                t.createChild("part").addComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere);
            if (i == 2) t.createChild("bare");
        }
        const char* names[9] = {"red", "green", "blue", "yellow", "tourquois", "violet", "pink", "orange", "grey"};
        for (int i = 0; i < 9; ++i) materials[i] = engine::Material::create(engine::Color::white(), names[i]);
        tw.loadScene([&](engine::World& w) {
            system = &w.createObject("bgSystem");
            // With the 90 degree turn the component's forward axis lies along world x, so a cube
            // placed at z = 130 of the world instead of the component's frame fails the placement
            // test.
            system->transform().setPosition({10, -3, 2});
            system->transform().setEulerAngles({0, 90, 0});
            holder = &w.createObject("holder");
            holder->transform().setPosition({-4, 0, 1});
            bg = &system->addComponent<SelfmadeBGSystemScript>();
            Object* t[9] = {&bg->bgCube,   &bg->bgCube02, &bg->bgCube03, &bg->bgCube04, &bg->bgCube05,
                            &bg->bgCube06, &bg->bgCube07, &bg->bgCube08, &bg->bgCube09};
            // Slot i has to get template i, since the draw tests look up the expected name by the
            // drawn index.
            for (int i = 0; i < 9; ++i) *t[i] = Object(assets.find(kTemplates[i]));
            MaterialRef* m[9] = {&bg->red,    &bg->green, &bg->blue,   &bg->yellow, &bg->tourquois,
                                 &bg->violet, &bg->pink,  &bg->orange, &bg->grey};
            for (int i = 0; i < 9; ++i) *m[i] = materials[i];
            bg->bgCubesHolder = Object(holder);
            // Only the lengths are set here. The entries stay empty until the scene start fills
            // them with cubes.
            bg->cubeArray01.resize(wave01);
            bg->cubeArray02.resize(wave02);
            bg->cubeArray03.resize(wave03);
        });
        tw.step();  // the scene start
    }
    const MaterialRef& colourOf(const Object& cube) {
        const engine::GameObject& g = cube->getComponent<engine::MeshRenderer>() ? *cube.get() : cube->child(0);
        return ownMaterial(g);
    }
};

// Forty cubes sample the ranges: whole x from -40 to 40 and whole y from -71 to 71. The tolerances
// absorb the rounding of the way through the turned frame and back.
TEST_F(Background, CubesArePlacedOnThePlaneAt130OfTheComponentsFrameUnderTheHolder) {
    build(40, 0, 3);
    for (const Object& c : bg->cubeArray01) {
        EXPECT_EQ(c->parent(), holder);
        const engine::Vec3 local = system->transform().inverseTransformPoint(c->transform().position());
        EXPECT_NEAR(local.z, 130.0f, 1e-3f);
        EXPECT_NEAR(local.x, std::round(local.x), 1e-3f);
        EXPECT_GE(local.x, -40.001f);
        EXPECT_LE(local.x, 40.001f);
        EXPECT_GE(local.y, -71.001f);
        EXPECT_LE(local.y, 71.001f);
    }
    // Wave 03 has not started, so its cubes hang under the component's object yet keep the
    // template's world pose. Read as a local position, the template's y of 6 would come out as -3
    // + 6 = 3.
    for (const Object& c : bg->cubeArray03) {
        EXPECT_EQ(c->parent(), system);
        const engine::Vec3 p = c->transform().position();
        EXPECT_LT((p - engine::Vec3{5, 6, 7}).magnitude(), 1e-4f) << "where its template stands";
        EXPECT_EQ(c->transform().rotation(), engine::Quat::identity());
    }
    tw.advance(4.1);
    for (const Object& c : bg->cubeArray03) EXPECT_EQ(c->parent(), holder);
}

// With k = 0 each draw gives its lower end: template 0, colour 0, x = -40 and y = -71.
TEST_F(Background, TheLowestDrawsGiveTheFirstTemplateRedAndTheLowCorner) {
    FixedDraws draws(0);
    build(1, 0, 0);
    const Object& c = bg->cubeArray01[0];
    EXPECT_EQ(c->name(), "plain");
    EXPECT_EQ(colourOf(c), materials[0]);
    const engine::Vec3 local = system->transform().inverseTransformPoint(c->transform().position());
    EXPECT_NEAR(local.x, -40.0f, 1e-3f);
    EXPECT_NEAR(local.y, -71.0f, 1e-3f);
}

TEST_F(Background, TemplateAndColourDrawsFollowTheirOrders) {
    // The colour draw's order is red, green, blue, yellow, tourquois, violet, pink, orange.
    for (uint32_t k = 0; k < 9; ++k) {
        FixedDraws draws(k);
        build(1, 0, 0);
        const Object& c = bg->cubeArray01[0];
        EXPECT_EQ(c->name(), kTemplates[k]) << "draw " << k + 1;
        // There are nine templates but eight colours, so k = 8 picks the ninth template while the
        // colour wraps to 8 % 8 = 0, red.
        EXPECT_EQ(colourOf(c), materials[k % 8]) << "draw " << k % 8 + 1;
    }
}

TEST_F(Background, ACubeIsColouredThroughItsOwnRendererAndItsFirstChild) {
    FixedDraws draws(1);  // the template with a part, in green
    build(1, 0, 0);
    const Object& c = bg->cubeArray01[0];
    EXPECT_EQ(ownMaterial(*c), materials[1]);
    EXPECT_EQ(ownMaterial(c->child(0)), materials[1]);
}

TEST_F(Background, TimersFireOnlyAboveTheirThresholdsAndResetToZero) {
    build(2, 0, 0);
    // The checks at exactly 2, 4 and 6 mean something only if these float sums hit the thresholds
    // without rounding, so another fixed step stops the test here.
    ASSERT_EQ(1.98f + engine::Time::fixedDeltaTime(), 2.0f);
    ASSERT_EQ(3.98f + engine::Time::fixedDeltaTime(), 4.0f);
    ASSERT_EQ(5.98f + engine::Time::fixedDeltaTime(), 6.0f);

    bg->rotaTimer01 = 1.98f;
    bg->fixedUpdate();
    EXPECT_EQ(bg->rotaTimer01, 2.0f) << "exactly 2 spins nothing";
    // This step takes the timer above 2 and sets it to 0, not to the remainder.
    bg->fixedUpdate();
    EXPECT_EQ(bg->rotaTimer01, 0.0f) << "the excess is dropped";

    bg->scaleTimer01 = 3.98f;
    bg->cubeDescaled01 = false;
    bg->fixedUpdate();
    EXPECT_FALSE(bg->cubeDescaled01) << "exactly 4 shrinks nothing";
    bg->fixedUpdate();
    EXPECT_TRUE(bg->cubeDescaled01);

    const engine::Vec3 at = bg->cubeArray01[0]->transform().position();
    // The flag left true by the block above is needed: with it false, passing 6 would begin the
    // shrink and place nothing.
    bg->scaleTimer01 = 5.98f;
    bg->fixedUpdate();
    EXPECT_EQ(bg->scaleTimer01, 6.0f) << "exactly 6 places nothing";
    EXPECT_EQ(bg->cubeArray01[0]->transform().position(), at);
    bg->fixedUpdate();
    EXPECT_EQ(bg->scaleTimer01, 0.0f);
    EXPECT_FALSE(bg->cubeDescaled01);
}

// One call does either the shrink or the placement. At 6.5 with the flag false the first call sets
// the flag and lets the timer run on; the second finds the flag set, places the cubes and clears
// both.
TEST_F(Background, AStepPastFourAndSixOnlyBeginsTheShrink) {
    build(2, 0, 0);
    bg->scaleTimer01 = 6.5f;
    bg->cubeDescaled01 = false;
    bg->fixedUpdate();
    EXPECT_TRUE(bg->cubeDescaled01);
    EXPECT_GT(bg->scaleTimer01, 6.5f);
    bg->fixedUpdate();
    EXPECT_EQ(bg->scaleTimer01, 0.0f) << "placed again a step later";
    EXPECT_FALSE(bg->cubeDescaled01);
}

TEST_F(Background, WavesOfOtherLengthsAndAnEmptyWaveRunTheirOwnCubes) {
    build(2, 0, 3);
    const size_t objects = objectCount(tw.world());
    tw.advance(12.0);  // every wave has started and been placed again
    // The empty wave 02 still raises its flag, so the flag tells that the start time has passed,
    // not that cubes appeared.
    EXPECT_TRUE(bg->activatedArray02);
    EXPECT_TRUE(bg->activatedArray03);
    EXPECT_EQ(objectCount(tw.world()), objects);
    for (const Object& c : bg->cubeArray03) EXPECT_EQ(c->parent(), holder);
}

TEST_F(Background, GreyedCubesKeepTheGreyWhenPlacedAgainAndALaterWaveStillGetsColours) {
    FixedDraws draws(1);  // every cube: the template with a part, green
    build(2, 0, 2);
    bg->SetCubesToGrey();
    for (const Object& c : bg->cubeArray01) {
        EXPECT_EQ(ownMaterial(*c), materials[8]);
        EXPECT_EQ(ownMaterial(c->child(0)), materials[1]) << "the first child keeps its colour";
    }
    for (const Object& c : bg->cubeArray03) EXPECT_EQ(ownMaterial(*c), materials[8]);

    // Timer and flag are set by hand so that the very next step is a placement. A colour draw
    // there would give green, so cubes that stay grey show that placing them again no longer
    // colours them.
    bg->scaleTimer01 = 6.5f;
    bg->cubeDescaled01 = true;
    bg->fixedUpdate();  // placed again
    ASSERT_EQ(bg->scaleTimer01, 0.0f);
    for (const Object& c : bg->cubeArray01) EXPECT_EQ(ownMaterial(*c), materials[8]);

    // The start of a wave does colour its cubes: the waiting ones were greyed above and turn green
    // here.
    tw.advance(4.1);  // wave 03 starts after the greying
    for (const Object& c : bg->cubeArray03) EXPECT_EQ(ownMaterial(*c), materials[1]);
}

}  // namespace
