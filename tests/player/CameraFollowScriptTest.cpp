// The camera rig on its own: a scene of the sound manager, the camera object with its rig and
// the light, a stand-in Pattern sequence and, where a case needs one, a character.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controller/SoundManagerScript.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerContactFakes.h"
#include "scene/CameraRig.h"
#include "scene/Screens.h"
#include "support/TestWorld.h"

namespace {

using engine::Quat;
using engine::Vec3;
using Pose = CameraFollowScript::Pose;

// Length of one frame in seconds. The expected single-frame moves below are a lerp by rate * kDt,
// so it has to be the same step that tw.step() takes.
constexpr float kDt = testing_support::TestWorld::kFrame;
// The rotation is in Euler degrees. This pose lies away from every framing target used below, so a
// frame that moves the camera at all can be told from one that leaves it alone.
constexpr Pose kStart{{3, 30, -20}, {10, 20, 0}};
constexpr Vec3 kPlayerAt{4, 0.3f, 6};

// Each test gets a freshly built scene. Tests set flags on the rig directly, let time pass through
// tw, then compare the camera's transform with a pose worked out by hand; the FakeSequence
// supplies the board number the rig reads in its Pattern view.
class CameraRig : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    CameraFollowScript* rig = nullptr;
    engine::GameObject* cam = nullptr;
    player_test::FakeSequence* sequence = nullptr;

    // The scene runs one frame before the pointers are taken. ASSERT_NE is fatal, and googletest
    // skips the test body after a fatal failure in SetUp, so the tests can dereference rig without
    // checking it again. Sound is set to 1 here for every test because the shake test switches it
    // to 0 and must not affect the ones after it.
    void SetUp() override {
        tw.loadScene([](engine::World& w) {
            scene::buildSoundManager(w);
            scene::buildCameraRig(w);
            w.createObject("sequence").addComponent<player_test::FakeSequence>();
        });
        tw.step();
        rig = CameraFollowScript::instance.get();
        ASSERT_NE(rig, nullptr);
        cam = &rig->gameObject();
        sequence = tw.world().findComponent<player_test::FakeSequence>();
        engine::Settings::SetInt("Sound", 1);
    }

    // Writes the world pose straight to the transform and touches none of the rig's flags, so
    // whichever case is active takes over from here on the next frame.
    void place(const Pose& p) {
        cam->transform().setPosition(p.position);
        cam->transform().setEulerAngles(p.rotation);
    }
    Vec3 pos() const { return cam->transform().position(); }
    // Measures the angle between two rotations instead of comparing Euler triples, because
    // different triples can describe the same orientation: a yaw of -138.2 equals one of 221.8.
    float degreesTo(Vec3 euler) const { return engine::angleBetween(cam->transform().rotation(), Quat::euler(euler)); }

    // The tag and the position are set before CameraGetPlayerInformation runs, so the rig is told
    // about a finished character. Any test that uses a follow needs this call first, since the
    // follows aim at the character.
    engine::GameObject& character() {
        engine::GameObject& c = tw.world().createObject("character");
        c.setTag("Player");
        c.transform().setPosition(kPlayerAt);
        rig->CameraGetPlayerInformation();
        return c;
    }

    // Tables of cases share one rig, and the first set flag decides the frame, so a flag left over
    // from an earlier row could win over the one under test. A flag added to the rig and used by a
    // case must be added to this list too. It resets flags only: beginVideoPosCounter, camZOffset,
    // snakeViewAngles and the camera's pose keep their values.
    void clearFlags() {
        for (bool CameraFollowScript::*f :
             {&CameraFollowScript::isSnakeFollowing, &CameraFollowScript::isPaintFollowing,
              &CameraFollowScript::isPatternFollowing, &CameraFollowScript::isLevelFollowing,
              &CameraFollowScript::isChallengeSwappedFollowing, &CameraFollowScript::boss01Begin,
              &CameraFollowScript::boss02Begin, &CameraFollowScript::boss04Begin, &CameraFollowScript::boss07Begin,
              &CameraFollowScript::boss08Begin, &CameraFollowScript::boss09Begin, &CameraFollowScript::boss10Begin,
              &CameraFollowScript::backToNormalFromBoss, &CameraFollowScript::cameraShake,
              &CameraFollowScript::superCameraShake, &CameraFollowScript::isEditorFollowing,
              &CameraFollowScript::beginVideoCameraFollow})
            rig->*f = false;
    }
};

// Prints both vectors on failure, which a bare approx check would not. An eps of 0 asks for the
// table values themselves, with no tolerance.
void expectNear(Vec3 got, Vec3 want, float eps, const std::string& what) {
    EXPECT_TRUE(engine::approx(got, want, eps)) << what << ": (" << got.x << ", " << got.y << ", " << got.z
                                                << ") wanted (" << want.x << ", " << want.y << ", " << want.z << ")";
}

// ---- the Pattern poses -------------------------------------------------------------------------------

TEST_F(CameraRig, PatternBoardsRepeatEveryTwentyAndUnknownNumbersTakeTheSecondRow) {
    const Pose row1 = CameraFollowScript::PatternCameraPose(1);
    expectNear(row1.position, {5.08f, 12.5f, -5.91f}, 0, "row 1");
    expectNear(row1.rotation, {48.67f, -30.325f, 0}, 0, "row 1");
    const Pose row20 = CameraFollowScript::PatternCameraPose(20);
    expectNear(row20.position, {0, 11.87f, -26.54f}, 0, "row 20");
    expectNear(row20.rotation, {25.2f, 0, 0}, 0, "row 20");
    // Covers boards 1 to 60: 1, 21 and 41 share a pose, as do 20, 40 and 60. Equality is exact
    // because the repeats should come from the same row, not from a recalculated one.
    for (int n = 1; n <= 20; ++n)
        for (int repeat : {n + 20, n + 40}) {
            const Pose a = CameraFollowScript::PatternCameraPose(n), b = CameraFollowScript::PatternCameraPose(repeat);
            EXPECT_TRUE(a.position == b.position && a.rotation == b.rotation) << n << " and " << repeat;
        }
    // The repeat stops at 60. Board 61 would land on row 1 if the numbers simply wrapped, but it
    // gets the same fallback pose as 0, -3 and 1000.
    for (int n : {0, 61, -3, 1000}) {
        const Pose p = CameraFollowScript::PatternCameraPose(n);
        expectNear(p.position, {-10.55f, 9.66f, -7.95f}, 0, "board " + std::to_string(n));
        expectNear(p.rotation, {34.1f, 44.15f, 0}, 0, "board " + std::to_string(n));
    }
}

// The phases are probed just before and just after each change. After the loading frame, 2.9 s is
// still phase 1 and 3.1 s is phase 2; 6.9 s is still phase 2 and 7.1 s is phase 3. Changing either
// duration in the rig means moving these sums as well.
TEST_F(CameraRig, APatternBoardIsShownPosedForThreeSecondsThenTheCameraSwingsDownInFour) {
    struct Case {
        int board;
        Pose posed;
    };
    // Boards 0 and 61 take the fallback, 21 and 41 repeat row 1, and 15 has a yaw beyond 90
    // degrees, so the turn from kStart is a long one.
    const Case cases[] = {
        {0, {{-10.55f, 9.66f, -7.95f}, {34.1f, 44.15f, 0}}},   {61, {{-10.55f, 9.66f, -7.95f}, {34.1f, 44.15f, 0}}},
        {21, {{5.08f, 12.5f, -5.91f}, {48.67f, -30.325f, 0}}}, {41, {{5.08f, 12.5f, -5.91f}, {48.67f, -30.325f, 0}}},
        {15, {{17.7f, 25.7f, 23.1f}, {41.12f, -138.2f, 0}}},
    };
    rig->isPatternFollowing = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board));
        place(kStart);
        sequence->patternNumber = c.board;
        // The previous board left the rig in its last phase, where it holds still. This call makes
        // the next frame read patternNumber again and go back to phase 1, so the number has to be
        // set before it.
        rig->SetPatternCameraStuffBack();
        tw.step();
        EXPECT_EQ(rig->positionChanger, 1);
        EXPECT_EQ(pos(), kStart.position) << "the frame that loads the pose does not move";
        expectNear({rig->patternPosX, rig->patternPosY, rig->patternPosZ}, c.posed.position, 0, "target");
        expectNear({rig->patternRotaX, rig->patternRotaY, rig->patternRotaZ}, c.posed.rotation, 0, "target");

        tw.advance(2.9);
        EXPECT_EQ(rig->positionChanger, 1);
        expectNear(pos(), c.posed.position, 0.01f, "posed view");
        EXPECT_LT(degreesTo(c.posed.rotation), 0.05f);

        tw.advance(0.2);
        EXPECT_EQ(rig->positionChanger, 2);
        tw.advance(3.8);
        EXPECT_EQ(rig->positionChanger, 2);
        expectNear(pos(), {0, 20, 1.3f}, 0.001f, "top-down view");
        EXPECT_LT(degreesTo({90, 0, 0}), 0.01f);

        tw.advance(0.2);
        EXPECT_EQ(rig->positionChanger, 3);
        // Compared exactly over 30 frames, so even a tiny remaining drift towards the target would
        // fail.
        const Vec3 held = pos();
        tw.step(30);
        EXPECT_EQ(pos(), held) << "the last phase holds still";
    }
}

TEST_F(CameraRig, ANewBoardHalfwayThroughTheSwingStartsFromItsOwnPose) {
    sequence->patternNumber = 3;
    rig->isPatternFollowing = true;
    tw.step();
    // Four seconds is three of posing and about one of the four-second swing, so the camera is in
    // phase 2 and still on its way.
    tw.advance(4.0);
    ASSERT_EQ(rig->positionChanger, 2);
    const Vec3 before = pos();
    EXPECT_GT(engine::distance(before, {0, 20, 1.3f}), 0.05f) << "not yet at the top-down view";

    sequence->patternNumber = 7;
    rig->SetPatternCameraStuffBack();
    tw.step();
    EXPECT_EQ(rig->positionChanger, 1);
    // The restart does not jump: the camera stays where the swing was interrupted for the loading
    // frame, and only afterwards heads for board 7 from there.
    EXPECT_EQ(pos(), before);
    expectNear({rig->patternPosX, rig->patternPosY, rig->patternPosZ}, {12.1f, 22.9f, -0.8f}, 0, "board 7");
    tw.advance(2.9);
    expectNear(pos(), {12.1f, 22.9f, -0.8f}, 0.01f, "board 7 posed");
}

// ---- poses and rates -----------------------------------------------------------------------------------

TEST_F(CameraRig, EachFramingAndShotApproachesItsPoseAtItsRate) {
    struct Case {
        const char* name;
        // A std::function, because some rows use plain lambdas and the intro rows use closures
        // that carry a shot number.
        std::function<void(CameraFollowScript&)> arrange;
        Pose target;
        float rate;
    };
    // Builds the setup step for one intro shot. The shot is captured by value, as the returned
    // closure outlives this call.
    auto intro = [](int shot) {
        return [shot](CameraFollowScript& r) {
            r.beginVideoCameraFollow = true;
            r.beginVideoPosCounter = shot;
        };
    };
    const Case cases[] = {
        {"editor approach",
         [](CameraFollowScript& r) { r.isEditorFollowing = true; },
         {{0, 2.66f, -4.27f}, {22.052f, 0, 0}},
         3.5f},
        {"boss 1",
         [](CameraFollowScript& r) { r.boss01Begin = true; },
         {{1.88f, 4.51f, -6.03f}, {21.51f, -11.2f, 0}},
         3.5f},
        {"boss 2",
         [](CameraFollowScript& r) { r.boss02Begin = true; },
         {{-1.204f, 2.949f, -2.999f}, {21.634f, 13.5f, 0}},
         3.5f},
        {"boss 4",
         [](CameraFollowScript& r) { r.boss04Begin = true; },
         {{2.19f, 4.18f, -3.69f}, {25.7f, -20.23f, 0}},
         3.5f},
        {"boss 7",
         [](CameraFollowScript& r) { r.boss07Begin = true; },
         {{1.51f, 3.65f, -5.01f}, {16.53f, -13.223f, -1.691f}},
         3.5f},
        {"boss 8",
         [](CameraFollowScript& r) { r.boss08Begin = true; },
         {{-2.6f, 6.49f, -7.64f}, {29.97f, 15.72f, 0}},
         3.5f},
        {"boss 9",
         [](CameraFollowScript& r) { r.boss09Begin = true; },
         {{2.809f, 5.13f, -5.385f}, {25.99f, -20.173f, -0.057f}},
         3.5f},
        {"boss 10",
         [](CameraFollowScript& r) { r.boss10Begin = true; },
         {{2.19f, 4.18f, -3.69f}, {25.7f, -20.23f, 0}},
         3.5f},
        {"boss 1 before boss 10",
         [](CameraFollowScript& r) { r.boss10Begin = r.boss01Begin = true; },
         {{1.88f, 4.51f, -6.03f}, {21.51f, -11.2f, 0}},
         3.5f},
        {"intro shot 0", intro(0), {{0, 26.17f, -44.58f}, {32.112f, 0, 0}}, 3.5f},
        {"intro shot 1", intro(1), {{16.08f, 21.86f, -35.34f}, {26.09f, -25.31f, -4.64f}}, 1},
        {"intro shot 2", intro(2), {{9.99f, 6.9f, -8.88f}, {17.256f, -45.205f, -1.102f}}, 0.9f},
        {"intro shot 3", intro(3), {{3.42f, 4.27f, -8.57f}, {5.652f, -19.12f, -4.673f}}, 5},
        {"intro shot 4", intro(4), {{4.94f, 4.4f, -10.26f}, {5.652f, -19.12f, -4.673f}}, 2},
        {"intro shot 5", intro(5), {{-3.42f, 6.73f, -8.42f}, {23.384f, 30.516f, 2.315f}}, 5},
        {"intro shot 6", intro(6), {{8.03f, 18.78f, -26.03f}, {27.357f, -24.311f, -8.592f}}, 5},
        {"intro shot 7", intro(7), {{1.93f, 5.3f, -6.72f}, {28.364f, -13.688f, -3.616f}}, 1},
    };
    // Two checks pin each row. The first frame must cover exactly rate * kDt of the way, which
    // fixes the rate; the later one fixes where the camera ends. Sixteen seconds suits the slowest
    // row: at 0.9 about e^-14.4 of the distance remains, so some 26 units shrink to roughly
    // 0.00002, well under the 0.001 allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFlags();
        place(kStart);
        c.arrange(*rig);
        tw.step();
        expectNear(pos(), engine::lerp(kStart.position, c.target.position, c.rate * kDt), 1e-4f, "first frame");
        tw.advance(16);
        expectNear(pos(), c.target.position, 1e-3f, "pose");
        EXPECT_LT(degreesTo(c.target.rotation), 0.05f);
    }
}

TEST_F(CameraRig, IntroCountersBeyondTheShotsHoldTheCamera) {
    // The shots run from 0 to 7, so these are the first counter past the end and one before the
    // start. The intro flag is still set, yet the camera must not move at all.
    for (int counter : {8, -1}) {
        clearFlags();
        place(kStart);
        rig->beginVideoCameraFollow = true;
        rig->beginVideoPosCounter = counter;
        tw.step(10);
        EXPECT_EQ(pos(), kStart.position) << counter;
    }
}

// Each row sets several flags at once and checks which one wins. Together the rows give this
// order: the Snake, campaign and Swapped follows, then paint, the bosses, the editor and last the
// intro.
TEST_F(CameraRig, TheFirstSetFlagDecidesTheFrame) {
    engine::GameObject& c = character();
    const Vec3 follow = kPlayerAt + Vec3{0, 17, 0};
    // Paint has its own height, 25 here, which comes from camZOffset and not from the fixed 17 of
    // the other follows. Despite its name, camZOffset is added to y, as the check with 29 further
    // down shows.
    const Vec3 paint = kPlayerAt + Vec3{0, 25, 0};
    struct Case {
        const char* name;
        std::vector<bool CameraFollowScript::*> flags;
        Vec3 target;
        float rate;
        bool turns;  // the case also turns the camera
    };
    // If the angles stayed set, the Snake row would turn the camera and fail its check that a
    // follow keeps the rotation.
    rig->snakeViewAngles.reset();  // the scene's Snake framing is tried below
    const Case cases[] = {
        {"Snake over everything",
         {&CameraFollowScript::isSnakeFollowing, &CameraFollowScript::isPaintFollowing,
          &CameraFollowScript::isEditorFollowing, &CameraFollowScript::boss01Begin,
          &CameraFollowScript::beginVideoCameraFollow},
         follow,
         5.5f,
         false},
        {"campaign level over paint",
         {&CameraFollowScript::isLevelFollowing, &CameraFollowScript::isPaintFollowing},
         follow,
         5.5f,
         false},
        {"Swapped over a boss",
         {&CameraFollowScript::isChallengeSwappedFollowing, &CameraFollowScript::boss04Begin},
         follow,
         5.5f,
         false},
        {"paint over a boss and the editor",
         {&CameraFollowScript::isPaintFollowing, &CameraFollowScript::boss04Begin,
          &CameraFollowScript::isEditorFollowing},
         paint,
         5.5f,
         false},
        {"a boss over the editor",
         {&CameraFollowScript::boss09Begin, &CameraFollowScript::isEditorFollowing},
         {2.809f, 5.13f, -5.385f},
         3.5f,
         true},
        {"the editor over the intro",
         {&CameraFollowScript::isEditorFollowing, &CameraFollowScript::beginVideoCameraFollow},
         {0, 2.66f, -4.27f},
         3.5f,
         true},
        {"nothing set", {}, kStart.position, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        clearFlags();
        place(kStart);
        // The last row has no flags and a rate of 0, so the expected lerp is kStart itself: an
        // idle rig must leave the camera alone.
        for (auto f : k.flags) rig->*f = true;
        tw.step();
        expectNear(pos(), engine::lerp(kStart.position, k.target, k.rate * kDt), 1e-4f, "after a frame");
        if (k.turns)
            EXPECT_GT(degreesTo(kStart.rotation), 0.01f);
        else
            EXPECT_LT(degreesTo(kStart.rotation), 1e-3f) << "the follows never turn the camera";
    }

    // The scene's Snake framing: the Snake follow, and no other, turns the camera to it, at the
    // follow's rate.
    rig->snakeViewAngles = Vec3{77, 0, 0};
    clearFlags();
    place(kStart);
    rig->isLevelFollowing = true;
    tw.advance(2);
    EXPECT_LT(degreesTo(kStart.rotation), 1e-3f) << "the campaign follow keeps the rotation";
    clearFlags();
    place(kStart);
    rig->isSnakeFollowing = true;
    // The expected turn uses the rig's own Nlerp with the follow's 5.5, so this single frame
    // checks the rate, while the 16 seconds after it check the final angle.
    const Quat firstFrame =
        CameraFollowScript::Nlerp(Quat::euler(kStart.rotation), Quat::euler({77, 0, 0}), 5.5f * kDt);
    tw.step();
    EXPECT_LT(engine::angleBetween(cam->transform().rotation(), firstFrame), 1e-3f) << "a frame's share of the turn";
    tw.advance(16);
    EXPECT_LT(degreesTo({77, 0, 0}), 0.05f);
    expectNear(pos(), follow, 1e-3f, "Snake framing");
    rig->snakeViewAngles.reset();

    // The paint follow keeps to the current height; the snap to the character always uses 17.
    clearFlags();
    rig->isPaintFollowing = true;
    rig->camZOffset = 29;
    tw.advance(5);
    expectNear(pos(), kPlayerAt + Vec3{0, 29, 0}, 1e-3f, "paint height 29");
    // The character moves without another CameraGetPlayerInformation call, so the snap has to read
    // its current position. The expected height is 0.3 + 17 = 17.3, although camZOffset is still
    // 29.
    c.transform().setPosition({-2, 0.3f, 9});
    rig->TeleportCamToPlayerPos();
    EXPECT_EQ(pos(), Vec3(-2, 17.3f, 9));
    place(kStart);
    rig->TeleportCamToBeginVideoPos();
    EXPECT_EQ(pos(), Vec3(0, 26.17f, -44.58f));
    EXPECT_LT(degreesTo(kStart.rotation), 1e-3f) << "the snaps leave the rotation";
}

// Walks through a boss level in order. While isLevelFollowing is set it outranks boss04Begin;
// clearing it lets the framing through; backToNormalFromBoss then turns the framing into a follow,
// with boss04Begin still set throughout.
TEST_F(CameraRig, ABossLevelFollowsThenFramesTheBossThenFollowsLookingStraightDown) {
    character();
    rig->isLevelFollowing = true;
    rig->boss04Begin = true;
    place(kStart);
    tw.advance(3);
    expectNear(pos(), kPlayerAt + Vec3{0, 17, 0}, 1e-3f, "the plain follow runs before the boss starts");
    EXPECT_LT(degreesTo(kStart.rotation), 1e-3f);

    rig->isLevelFollowing = false;  // the boss's first phase
    tw.advance(5);
    expectNear(pos(), {2.19f, 4.18f, -3.69f}, 1e-3f, "framing");
    EXPECT_LT(degreesTo({25.7f, -20.23f, 0}), 0.05f);

    rig->backToNormalFromBoss = true;
    const Quat framed = cam->transform().rotation();
    const Vec3 framedAt = pos();
    tw.step();
    expectNear(pos(), engine::lerp(framedAt, kPlayerAt + Vec3{0, 17, 0}, 5.5f * kDt), 1e-4f, "follow at 5.5");
    // Position and rotation run at different rates on the way back, 5.5 and 3.5, so the turn is
    // measured apart from the move, as the share of the whole angle covered in one frame. The
    // tolerance leaves room for an interpolation whose angle is not exactly proportional to its
    // fraction.
    const float turned = engine::angleBetween(framed, cam->transform().rotation());
    const float total = engine::angleBetween(framed, Quat::euler(90, 0, 0));
    EXPECT_NEAR(turned / total, 3.5f * kDt, 0.01f) << "turning down at 3.5";
    tw.advance(8);
    expectNear(pos(), kPlayerAt + Vec3{0, 17, 0}, 1e-3f, "way back");
    EXPECT_LT(degreesTo({90, 0, 0}), 0.05f);
}

// ---- shakes ----------------------------------------------------------------------------------------

TEST_F(CameraRig, ShakesAreServedOnlyWhereTheirCaseNamesThem) {
    character();
    const Pose backPose{kPlayerAt + Vec3{0, 17, 0}, {90, 0, 0}};
    const Pose introPose{{0, 26.17f, -44.58f}, {32.112f, 0, 0}};
    auto framing = [](bool CameraFollowScript::*flag) { return [flag](CameraFollowScript& r) { r.*flag = true; }; };
    // Both flags are needed: backToNormalFromBoss selects the way back, and the boss flag decides
    // which shakes are served during it.
    auto wayBack = [](bool CameraFollowScript::*flag) {
        return [flag](CameraFollowScript& r) {
            r.*flag = true;
            r.backToNormalFromBoss = true;
        };
    };
    auto introShot = [](int counter) {
        return [counter](CameraFollowScript& r) {
            r.beginVideoCameraFollow = true;
            r.beginVideoPosCounter = counter;
        };
    };
    struct Case {
        const char* name;
        std::function<void(CameraFollowScript&)> arrange;
        // Where the active case holds the camera. Starting there means the follow or framing adds
        // no movement of its own, so any distance from this point is the shake.
        Pose rest;
        bool super;          // the request is `superCameraShake`, else `cameraShake`
        float duration = 0;  // 0: the request stays pending
        float strength = 0;
        bool fades = false;
        bool sound = false;
    };
    using C = CameraFollowScript;
    const Case cases[] = {
        {"boss 1 framing", framing(&C::boss01Begin), {{1.88f, 4.51f, -6.03f}, {21.51f, -11.2f, 0}}, false, 0},
        {"boss 9 framing", framing(&C::boss09Begin), {{2.809f, 5.13f, -5.385f}, {25.99f, -20.173f, -0.057f}}, false, 0},
        {"boss 2 framing",
         framing(&C::boss02Begin),
         {{-1.204f, 2.949f, -2.999f}, {21.634f, 13.5f, 0}},
         false,
         1.5f,
         0.5f,
         true,
         false},
        {"boss 7 framing",
         framing(&C::boss07Begin),
         {{1.51f, 3.65f, -5.01f}, {16.53f, -13.223f, -1.691f}},
         false,
         2,
         0.5f,
         true,
         false},
        {"boss 2 framing, strong",
         framing(&C::boss02Begin),
         {{-1.204f, 2.949f, -2.999f}, {21.634f, 13.5f, 0}},
         true,
         0},
        {"boss 1 way back", wayBack(&C::boss01Begin), backPose, false, 0},
        {"boss 2 way back", wayBack(&C::boss02Begin), backPose, false, 0},
        {"boss 7 way back", wayBack(&C::boss07Begin), backPose, true, 0},
        {"boss 4 way back", wayBack(&C::boss04Begin), backPose, false, 1.5f, 0.5f, true, false},
        {"boss 4 way back, strong", wayBack(&C::boss04Begin), backPose, true, 1.5f, 1, true, false},
        {"boss 8 way back", wayBack(&C::boss08Begin), backPose, false, 1.5f, 0.5f, true, false},
        {"boss 10 way back", wayBack(&C::boss10Begin), backPose, false, 0.25f, 0.5f, false, false},
        {"boss 10 way back, strong", wayBack(&C::boss10Begin), backPose, true, 1.5f, 1, true, false},
        {"intro", introShot(0), introPose, false, 0.5f, 0.5f, false, true},
        {"intro, strong", introShot(0), introPose, true, 1.5f, 1, false, true},
        {"intro past its shots", introShot(8), introPose, false, 0.5f, 0.5f, false, true},
        {"plain follow", [](C& r) { r.isSnakeFollowing = true; }, {backPose.position, {10, 20, 0}}, false, 0},
    };
    SoundManagerScript* sm = SoundManagerScript::instance.get();
    ASSERT_NE(sm, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        clearFlags();
        place(k.rest);
        k.arrange(*rig);
        tw.step();  // settle the case at its rest pose
        // A sound from an earlier row could still be playing, and isPlaying must report only what
        // this row started.
        sm->bossLandingCamShakeSound->Stop();
        sm->bossLandingSuperCamShakeSound->Stop();
        bool C::*request = k.super ? &C::superCameraShake : &C::cameraShake;
        rig->*request = true;
        tw.step();
        // An unserved request is watched for ten more frames, to show that it is not merely served
        // late. The next row's clearFlags removes it.
        if (k.duration == 0) {
            EXPECT_TRUE(rig->*request) << "stays pending";
            EXPECT_FALSE(engine::Tween::isTweening(*cam));
            tw.step(10);
            EXPECT_LT(engine::distance(pos(), k.rest.position), 1e-4f);
            continue;
        }
        EXPECT_FALSE(rig->*request) << "cleared when served";
        const auto& sound = k.super ? sm->bossLandingSuperCamShakeSound : sm->bossLandingCamShakeSound;
        EXPECT_EQ(sound->isPlaying(), k.sound);

        // Frames of the shake with the camera's distance from its rest pose.
        std::vector<float> offsets{engine::distance(pos(), k.rest.position)};
        // The tween's own end stops the loop; the limit of 600 keeps a shake that never finishes
        // from hanging the test, and the duration check then fails.
        while (engine::Tween::isTweening(*cam) && offsets.size() < 600) {
            tw.step();
            offsets.push_back(engine::distance(pos(), k.rest.position));
        }
        // Each entry in offsets is one frame, counting the one that served the request, so the
        // count times kDt is the length of the shake. The slack of 2.5 frames covers rounding at
        // its start and end.
        EXPECT_NEAR(offsets.size() * kDt, k.duration, 2.5f * kDt);
        EXPECT_LT(offsets.back(), 1e-4f) << "ends at rest";
        float peak = 0, latePeak = 0;
        for (size_t i = 0; i < offsets.size(); ++i) {
            peak = std::max(peak, offsets[i]);
            // Takes the largest offset in the last 40 percent of the frames, which for a 1.5 s
            // shake is from about 0.9 s on. A fading shake of strength 0.5 must stay below 0.225
            // there, while a steady one of strength 1 must still pass 0.8.
            if (i >= offsets.size() * 6 / 10) latePeak = std::max(latePeak, offsets[i]);
        }
        EXPECT_GT(peak, 0.5f * k.strength);
        EXPECT_LT(peak, k.strength + 1e-3f);
        // Six frames a kick: enough to tell a fading shake's last stretch from a steady one.
        if (k.duration >= 1.5f) {
            if (k.fades)
                EXPECT_LT(latePeak, 0.45f * k.strength);
            else
                EXPECT_GT(latePeak, 0.8f * k.strength);
        }
    }

    // With the sound off the intro still shakes, silently.
    engine::Settings::SetInt("Sound", 0);
    clearFlags();
    place(introPose);
    rig->beginVideoCameraFollow = true;
    // Both requests are raised together and one frame must clear both. The last row of the table
    // stopped both sounds and started none, so silence afterwards comes from the setting.
    rig->cameraShake = rig->superCameraShake = true;
    tw.step();
    EXPECT_FALSE(rig->cameraShake || rig->superCameraShake);
    EXPECT_TRUE(engine::Tween::isTweening(*cam));
    EXPECT_FALSE(sm->bossLandingCamShakeSound->isPlaying() || sm->bossLandingSuperCamShakeSound->isPlaying());
}

// ---- the editor --------------------------------------------------------------------------------------

TEST_F(CameraRig, TheEditorStageCarriesTheCameraAndItsViewsZoomWithinTheirLimits) {
    // Without an object tagged EditorGround the call must do nothing and leave the camera without
    // a parent.
    rig->SetToChildOfEditorGround();
    EXPECT_EQ(cam->parent(), nullptr) << "no stage yet";

    engine::GameObject& stage = tw.world().createObject("stage");
    stage.setTag("EditorGround");
    // The stage is moved and turned so that local and world coordinates differ. At the origin
    // without rotation, a camera that kept its local pose instead of its world pose would pass
    // unnoticed.
    stage.transform().setPosition({10, 1, 5});
    stage.transform().setEulerAngles({0, 30, 0});
    rig->isEditorFollowing = true;
    tw.advance(2);
    const Vec3 worldBefore = pos();
    engine::GameObject& light = rig->directionalLight->gameObject();
    const Quat lightBefore = light.transform().rotation();
    rig->SetToChildOfEditorGround();
    EXPECT_EQ(cam->parent(), &stage);
    EXPECT_EQ(light.parent(), &stage);
    // Attaching also ends the editor approach, which would otherwise keep pulling the camera
    // towards its own target while the views below set local positions.
    EXPECT_FALSE(rig->isEditorFollowing);
    expectNear(pos(), worldBefore, 1e-4f, "the camera keeps its place");
    EXPECT_LT(engine::angleBetween(light.transform().rotation(), lightBefore), 0.01f);

    auto local = [&] { return cam->transform().localPosition(); };
    // Zooms until nothing changes; the local positions after each accepted step.
    enum Zoom { In, Out };
    // A refused step must leave the position exactly as it was, which is what ends the loop. The
    // cap of 12 is above the 7 steps expected, so a missing limit shows up as a wrong count and
    // not as an endless loop.
    auto zoom = [&](Zoom way) {
        std::vector<Vec3> steps;
        for (int i = 0; i < 12; ++i) {
            const Vec3 before = local();
            if (way == In)
                rig->EditorCamZoomIn();
            else
                rig->EditorCamZoomOut();
            if (local() == before) break;
            steps.push_back(local());
        }
        return steps;
    };

    rig->EditorCameraFrontView();
    EXPECT_EQ(rig->editorCamPositionPhase, 3);
    expectNear(local(), {0, 1.3f, -4.47f}, 1e-6f, "front view");
    EXPECT_LT(engine::angleBetween(cam->transform().localRotation(), Quat::euler(0, 0, 0)), 0.01f);
    EXPECT_TRUE(zoom(In).empty());
    // Each step moves back by 1: from -4.47 the sixth reaches -10.47 and the seventh -11.47, and
    // the eighth is refused. The inward run then takes the same seven steps back.
    std::vector<Vec3> out = zoom(Out);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_NEAR(out[5].z, -10.47f, 1e-4f);
    EXPECT_NEAR(out[6].z, -11.47f, 1e-4f);
    EXPECT_EQ(zoom(In).size(), 7u) << "back in to -4.47";

    rig->EditorCameraTopDownView();
    EXPECT_EQ(rig->editorCamPositionPhase, 2);
    expectNear(local(), {0, 6.64f, 0.1f}, 1e-6f, "top-down view");
    EXPECT_LT(engine::angleBetween(cam->transform().localRotation(), Quat::euler(90, 0, 0)), 0.01f);
    EXPECT_TRUE(zoom(In).empty()) << "below 6.7";
    // The zoom calls take no argument, so the axis follows from the view chosen last. Here it is
    // height: 6.64 + 7 = 13.64, with z staying at 0.1.
    out = zoom(Out);
    ASSERT_EQ(out.size(), 7u);
    expectNear(out.back(), {0, 13.64f, 0.1f}, 1e-4f, "top-down stop");

    rig->EditorCameraTiltView();
    EXPECT_EQ(rig->editorCamPositionPhase, 1);
    expectNear(local(), {0, 2.672766f, -4.265524f}, 1e-6f, "tilt view");
    EXPECT_LT(engine::angleBetween(cam->transform().localRotation(), Quat::euler(22.103f, 0, 0)), 0.01f);
    out = zoom(Out);
    ASSERT_EQ(out.size(), 7u);
    // Seven steps give 7 * 0.3 = 2.1 up and 7 back, ending near y 4.77 and z -11.27. Both axes
    // must stop together for the camera to stay on its slanted line.
    expectNear(out.back(), {0, 2.672766f + 2.1f, -4.265524f - 7}, 1e-4f, "tilt: up 0.3 and back 1 a step");
    EXPECT_EQ(zoom(In).size(), 7u);
}

}  // namespace
