// Jack Hammer on the game clock, in a world of bare parts: the tutorial attack inside the intro,
// the first hammer attack always on the bottom-left quadrant, the later ones on the quadrant
// across from the character (a draw on the centre lines), the spin with all walls down and the
// colour attack on the three quadrants other than the drawn one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "../obstacles/ObstacleTestWorld.h"
#include "campaign/bosses/LevelBoss04Script.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

using B = LevelBoss04Script;

// Every integer draw reads the same raw value.
struct FixedDraws {
    explicit FixedDraws(uint32_t raw) {
        engine::Random::setSource(std::make_unique<engine::ScriptedRandom>([raw](uint64_t) { return raw; }));
    }
    ~FixedDraws() { engine::Random::setSource(nullptr); }
};

TEST(Boss04SafeQuadrant, AcrossTheCentreLinesFromTheCharacter) {
    struct Case {
        float x, z;
        uint32_t raw;  // a draw over 1 to 2 is 1 + raw % 2
        int quadrant;
    };
    const Case cases[] = {
        // Off the lines: the diagonally opposite quadrant, whatever the draw would give.
        {2, 7, 0, B::kLeftBottom},
        {2, 2, 1, B::kLeftTop},
        {-3, 8, 0, B::kRightBottom},
        {-1, 1, 1, B::kRightTop},
        {0.01f, 5.01f, 0, B::kLeftBottom},
        // On z = 5: across x = 0; 2 takes the first named quadrant, 1 the second.
        {1, 5, 1, B::kLeftBottom},
        {1, 5, 0, B::kLeftTop},
        {-1, 5, 1, B::kRightBottom},
        {-1, 5, 0, B::kRightTop},
        // On x = 0: across z = 5; the centre itself counts as below.
        {0, 7, 1, B::kLeftBottom},
        {0, 7, 0, B::kRightBottom},
        {0, 2, 1, B::kLeftTop},
        {0, 2, 0, B::kRightTop},
        {0, 5, 1, B::kLeftTop},
        {0, 5, 0, B::kRightTop},
    };
    for (const Case& c : cases) {
        FixedDraws draws(c.raw);
        EXPECT_EQ(B::SafeQuadrantFor(c.x, c.z), c.quadrant) << "at (" << c.x << ", " << c.z << ") raw " << c.raw;
    }
}

class Boss04 : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    B* boss = nullptr;

    static engine::GameObject& Part(engine::World& w, const char* name) {
        engine::GameObject& g = w.createObject(name);
        g.transform().setPosition({0, -50, 0});
        return g;
    }

    void SetUp() override {
        obstacle_test::Build(tw, [this](engine::World& w) {
            engine::GameObject& body = Part(w, "Boss");
            body.addComponent<LevelRotateYScript>().setEnabled(false);
            for (int i = 0; i <= B::kLastExtension; ++i) {
                engine::GameObject& c = body.createChild("c" + std::to_string(i));
                if (i == B::kXEyes || i >= B::kFirstExtension) c.setActive(false);
                if (i == B::kArmA || i == B::kArmB) c.transform().setLocalEulerAngles({0, 0, 90});
            }
            engine::GameObject& level = w.createObject("Level");
            B& b = level.addComponent<B>();
            b.boss04 = engine::Ref<engine::GameObject>(&body);
            b.wallLeftBottom = engine::Ref<engine::GameObject>(&Part(w, "W1"));
            b.wallRightBottom = engine::Ref<engine::GameObject>(&Part(w, "W2"));
            b.wallRightTop = engine::Ref<engine::GameObject>(&Part(w, "W3"));
            b.wallLeftTop = engine::Ref<engine::GameObject>(&Part(w, "W4"));
            b.spikesLeftBottom = engine::Ref<engine::GameObject>(&Part(w, "S1"));
            b.spikesRightBottom = engine::Ref<engine::GameObject>(&Part(w, "S2"));
            b.spikesRightTopHolder = engine::Ref<engine::GameObject>(&Part(w, "S3"));
            b.spikesLeftTopHolder = engine::Ref<engine::GameObject>(&Part(w, "S4"));
            b.cubesLeftBottom = engine::Ref<engine::GameObject>(&Part(w, "C1"));
            b.cubesRightBottom = engine::Ref<engine::GameObject>(&Part(w, "C2"));
            b.cubesRightTop = engine::Ref<engine::GameObject>(&Part(w, "C3"));
            b.cubesLeftTop = engine::Ref<engine::GameObject>(&Part(w, "C4"));
            b.heroHelperAt0 = engine::Ref<engine::GameObject>(&Part(w, "Helper"));
            boss = &b;
        });
        tw.step();  // the boss starts and places its parts
        origin = engine::Time::time();
    }

    double origin = 0;
    void RunTo(double t) {
        while (engine::Time::time() - origin < t) tw.step();
    }
    float wallY(int n) const { return boss->Wall(n)->transform().position().y; }
    float spikesY(int n) const { return boss->Spikes(n)->transform().position().y; }
    float cubesY(int n) const { return boss->Cubes(n)->transform().position().y; }
    // The heights of quadrants 1 to 4's parts, each checked against `want` at a named moment.
    void ExpectWalls(std::array<float, 4> want, const char* when) const {
        for (int n = 1; n <= 4; ++n) EXPECT_NEAR(wallY(n), want[n - 1], 1e-3) << "wall " << n << " " << when;
    }
    void ExpectSpikes(std::array<float, 4> want, const char* when) const {
        for (int n = 1; n <= 4; ++n) EXPECT_NEAR(spikesY(n), want[n - 1], 1e-3) << "spikes " << n << " " << when;
    }
    void ExpectCubes(std::array<float, 4> want, const char* when) const {
        for (int n = 1; n <= 4; ++n) EXPECT_NEAR(cubesY(n), want[n - 1], 1e-3) << "cubes " << n << " " << when;
    }
};

constexpr float Up = B::kWallUp;
constexpr float Dn = B::kWallDown;

TEST_F(Boss04, IntroTutorialAttackAndTheFirstRoundOnTheClock) {
    // Raw 1: a two-way draw gives 2 (the first quadrant named), a four-way draw gives 2.
    FixedDraws draws(1);
    // Everything waits below the floor, the boss high above.
    ExpectWalls({-1.5f, -1.5f, -1.5f, -1.5f}, "at the start");
    ExpectSpikes({-1.5f, -1.5f, -1.5f, -1.5f}, "at the start");
    EXPECT_NEAR(boss->localboss04->transform().position().y, 20, 1e-3);

    RunTo(4.3);  // the boss has fallen onto the board; the X eyes come at 4.4 s
    EXPECT_NEAR(boss->localboss04->transform().position().y, 1, 1e-3);
    EXPECT_TRUE(boss->Part(B::kEyes)->activeSelf());
    RunTo(5.5);
    EXPECT_FALSE(boss->Part(B::kEyes)->activeSelf());
    EXPECT_TRUE(boss->Part(B::kXEyes)->activeSelf());
    RunTo(8.2);  // after the jump back to the centre; the walls stand
    EXPECT_TRUE(boss->Part(B::kEyes)->activeSelf());
    EXPECT_NEAR(boss->localboss04->transform().position().z, 5, 1e-3);
    ExpectWalls({Up, Up, Up, Up}, "after the intro");

    RunTo(8.8);  // the tutorial: the bottom-left wall drops
    ExpectWalls({Dn, Up, Up, Up}, "in the tutorial attack");
    RunTo(10.9);
    ExpectSpikes({-1.5f, -1.5f, -1.5f, -1.5f}, "before the tutorial slam");
    RunTo(11.6);  // 10.968 s: the slam, the spikes of the other three quadrants are up
    ExpectSpikes({-1.5f, 0, 0, 0}, "after the tutorial slam");
    RunTo(14.2);  // 13.468 s: back; the spikes sink over 0.5 s, the wall rises over 0.5 s
    ExpectSpikes({-1.5f, -1, -1, -1}, "after the tutorial");
    ExpectWalls({Up, Up, Up, Up}, "after the tutorial");
    EXPECT_EQ(boss->hitCounter, 0);

    // The first hammer attack (about 15.7 s) marks quadrant 1 although the character, who is not
    // here, reads as the origin (which would draw quadrant 4 or 3).
    RunTo(16.2);
    EXPECT_EQ(boss->wallDownNumber, B::kLeftBottom);
    EXPECT_FALSE(boss->firstHit);
    ExpectWalls({Dn, Up, Up, Up}, "in the first attack");
    RunTo(20.0);
    ExpectSpikes({-1.5f, -1, -1, -1}, "before the first slam");
    RunTo(21.0);  // 4.5 s after the drop
    EXPECT_EQ(boss->hitCounter, 1);
    ExpectSpikes({-1.5f, 0, 0, 0}, "after the first slam");
    RunTo(22.5);  // back from the hit: the wall is up within 0.1 s, the spikes sink over 0.5 s
    ExpectSpikes({-1.5f, -1, -1, -1}, "after the first hit");
    ExpectWalls({Up, Up, Up, Up}, "after the first hit");

    // From the second attack on the position counts: the origin is on x = 0 below the centre, and
    // the draw of 2 takes the first named, the top-left quadrant.
    RunTo(24.4);
    EXPECT_EQ(boss->wallDownNumber, B::kLeftTop);
    ExpectWalls({Up, Up, Up, Dn}, "in the second attack");
    RunTo(29.2);
    EXPECT_EQ(boss->hitCounter, 2);
    ExpectSpikes({0, 0, 0, -1}, "after the second slam");

    // The spin (3.11 s to 17.61 s after the fourth return, about 49.4 s to 63.9 s): all walls down,
    // the extensions out and the boss turning.
    RunTo(50.2);
    EXPECT_EQ(boss->hitCounter, 4);
    EXPECT_NEAR(std::fmod(boss->localboss04->transform().eulerAngles().y + 360, 360), 90, 0.5) << "a draw of 2";
    for (int i = B::kFirstExtension; i <= B::kLastExtension; ++i) EXPECT_TRUE(boss->Part(i)->activeSelf()) << i;
    ExpectWalls({Dn, Dn, Dn, Dn}, "in the spin");
    RunTo(53);
    auto* spinner = boss->localboss04->getComponent<LevelRotateYScript>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isActiveAndEnabled());
    EXPECT_TRUE(spinner->rotateForwardOrLeftside);
    EXPECT_FLOAT_EQ(spinner->startY, 0.5f);
    RunTo(58);  // sped up after 3 s, same direction
    EXPECT_FLOAT_EQ(spinner->startY, 1);
    EXPECT_FLOAT_EQ(spinner->maxY, 2);
    ExpectWalls({Dn, Dn, Dn, Dn}, "late in the spin");
    RunTo(65);
    EXPECT_FALSE(spinner->isActiveAndEnabled());
    for (int i = B::kFirstExtension; i <= B::kLastExtension; ++i) EXPECT_FALSE(boss->Part(i)->activeSelf()) << i;
    ExpectWalls({Up, Up, Up, Up}, "after the spin");

    // The colour attack: the quadrant drawn over 1 to 4 (2) keeps its cubes down, the other three
    // rise for 14 s (about 69.6 s to 83.6 s), all walls down.
    RunTo(66.5);
    EXPECT_EQ(boss->wallDownNumber, B::kRightBottom);
    ExpectWalls({Up, Dn, Up, Up}, "before the colour attack");
    RunTo(70.5);
    ExpectCubes({0, -1.5f, 0, 0}, "in the colour attack");
    ExpectWalls({Dn, Dn, Dn, Dn}, "in the colour attack");
    EXPECT_NEAR(std::fmod(boss->localboss04->transform().eulerAngles().y + 360, 360), 0, 0.5);
    RunTo(83.0);
    ExpectCubes({0, -1.5f, 0, 0}, "late in the colour attack");
    RunTo(84.4);
    ExpectCubes({-1.5f, -1.5f, -1.5f, -1.5f}, "after the colour attack");
    ExpectWalls({Up, Up, Up, Up}, "after the colour attack");
    EXPECT_EQ(boss->hitCounter, 0);
    // The next round's first attack follows 1 s later, by the position again.
    RunTo(86.5);
    ExpectWalls({Up, Up, Up, Dn}, "in the next round");
}

TEST_F(Boss04, TheSpinAndColourDrawsOverAllTheirValues) {
    // Raw 0: draws give 1 everywhere: the boss turns to 180, spins the other way, and the colour
    // attack spares quadrant 1; raw 3 gives 4 (270) on the four-way draw.
    struct Case {
        uint32_t raw;
        float yaw;
        bool forward;
    };
    for (const Case& c : {Case{0, 180, false}, Case{2, 180, false}, Case{3, 270, true}}) {
        FixedDraws draws(c.raw);
        boss->hitCounter = 4;
        boss->JumpVerticalOrHorizontal();
        tw.advance(0.9);
        EXPECT_NEAR(std::fmod(boss->localboss04->transform().eulerAngles().y + 360, 360), c.yaw, 0.5) << c.raw;
        boss->StartSpinning();
        boss->SpinningSpeedUp();
        auto* spinner = boss->localboss04->getComponent<LevelRotateYScript>();
        EXPECT_EQ(spinner->rotateForwardOrLeftside, c.forward) << c.raw;
        EXPECT_FLOAT_EQ(spinner->startY, c.forward ? 1.0f : -1.0f) << c.raw;
        EXPECT_FLOAT_EQ(spinner->maxY, c.forward ? 2.0f : -2.0f) << c.raw;
        boss->PrepareColorAttack();
        EXPECT_EQ(boss->wallDownNumber, static_cast<int>(1 + c.raw % 4)) << c.raw;
        boss->DisableArmExtensionsAndRotateBack();
    }
}

}  // namespace
