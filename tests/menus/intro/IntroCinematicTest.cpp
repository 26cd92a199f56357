// The first Play's cinematic in the real game scene (camera rig, sound manager and controller
// included), driven frame by frame on game time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "menus/StartPage.h"
#include "menus/VideoBeginVideoScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Time.h"
#include "player/CameraFollowScript.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

// Plays the first-run cinematic in the full scene and measures it from the moment Play was
// clicked. SetUp starts the scene from a fresh store; play() notes the time and must come before
// run(), since the elapsed time counts from it. run() steps frame by frame and records when each
// shot and effect first appears, with single samples after 1.2, 8 and 9 s. It ends when the reload
// destroys the old controller, or after 30 s, and the tests compare the record with the expected
// times. The boss test steps by itself, because it looks at the objects while they move.
class IntroCinematic : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    SoundManagerScript* sm = nullptr;
    double playedAt = 0;

    // A fresh store: the first load writes the first-run defaults; a name has been chosen.
    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.world().loadSceneNow(scene::kGameScene);
        // Written after the load, which fills the store, and before the step that starts the
        // scene.
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.step();
        gm = GameManager::instance.get();
        sm = SoundManagerScript::instance.get();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(sm, nullptr);
    }
    void play() {
        tw.world().findComponent<StartPage>()->PlayButton_isClicked();
        playedAt = engine::Time::time();
    }
    double since() const { return engine::Time::time() - playedAt; }
    VideoBeginVideoScript* intro() { return tw.world().findComponent<VideoBeginVideoScript>(); }
    // Takes a pointer to a member so that the effects can sit in a table and be looked up afresh
    // each frame. The result may be null and is tested before use in the effects loop.
    engine::AudioSource* source(SoundManagerScript::Source SoundManagerScript::*field) { return (sm->*field).get(); }

    // What the run shows over time, sampled once per frame until the scene reloads.
    struct Record {
        std::map<int, double> shotAt;           // camera shot -> first time seen
        std::map<std::string, double> soundAt;  // effect -> first time it played
        // Stays -1 if the reload never comes, so the check of its time fails instead of passing by
        // chance.
        double reloadAt = -1;
        // The start value -99 differs from the expected 0, 1 and -1, so a value that was never
        // read cannot pass for a stored one.
        int loadNextLevel = -99, levelSelectForNext = -99, beginVideo = -99, levelSelect = -99;
        std::string musicAt9;
        float musicVolumeAt9 = -1;
        bool introMusicStoppedAt9 = false;
        std::vector<std::string> loopsPendingAt8;
        engine::Vec3 bucketStart, bucketAfterFirstJump;
    };
    Record run() {
        Record r;
        CameraFollowScript* cam = CameraFollowScript::instance.get();
        const struct {
            const char* name;
            SoundManagerScript::Source SoundManagerScript::*field;
        } effects[] = {{"appear", &SoundManagerScript::videoBeginBossAppear},
                       {"scream", &SoundManagerScript::videoBeginBossScream},
                       {"shake", &SoundManagerScript::bossLandingCamShakeSound},
                       {"superShake", &SoundManagerScript::bossLandingSuperCamShakeSound}};
        tw.step();  // the generator starts, then the set
        VideoBeginVideoScript* video = intro();
        if (!video) {
            ADD_FAILURE() << "the intro set was not made";
            return r;
        }
        // Where the set places it; the first jump is already under way.
        r.bucketStart = tw.world().assets().get("BeginVideoGO").findChild("playerBucket")->transform().position();
        bool nineDone = false, eightDone = false, bucketDone = false;
        const engine::Ref<GameManager> before(gm);  // a new controller may take the old one's address
        // Bounds the loop should the reload never come; it is expected at 23.61 s.
        while (since() < 30) {
            tw.step();
            // Once the old controller is gone, the settings are read in the same frame, before the
            // new scene acts on them: LevelSelect is still -1 here and 0 soon after. Returning at
            // once also keeps the loop from using the camera, sound and video pointers of the
            // destroyed scene.
            if (!before) {
                r.reloadAt = since();
                r.loadNextLevel = tw.settings().getInt("LoadNextLevel");
                r.levelSelectForNext = tw.settings().getInt("LevelSelectForNextLevel");
                r.beginVideo = tw.settings().getInt("BeginVideo");
                r.levelSelect = tw.settings().getInt("LevelSelect");
                return r;
            }
            // Only the first sighting is stored, so a shot that lasts many frames keeps the time
            // at which it began.
            if (!r.shotAt.count(cam->beginVideoPosCounter)) r.shotAt[cam->beginVideoPosCounter] = since();
            for (const auto& e : effects)
                if (engine::AudioSource* s = source(e.field); s && s->isPlaying() && !r.soundAt.count(e.name))
                    r.soundAt[e.name] = since();
            // Sampled once, when the first jump should be over, to compare the landing spot with
            // the start.
            if (!bucketDone && since() > 1.2) {
                r.bucketAfterFirstJump = video->playerBucket->transform().position();
                bucketDone = true;
            }
            if (!eightDone && since() > 8) {
                for (const char* loop :
                     {"BucketJump", "DogJumpRight", "DogJumpLeft", "FourHatJump", "MuffinJumpRight", "MuffinJumpLeft"})
                    if (video->isInvoking(loop)) r.loopsPendingAt8.push_back(loop);
                eightDone = true;
            }
            if (!nineDone && since() > 9) {
                engine::AudioSource* m = sm->currentBGMusic.get();
                // An empty name together with a volume of -1 means that no music was current at 9
                // s.
                r.musicAt9 = m ? m->gameObject().name() : "";
                r.musicVolumeAt9 = m ? m->volume() : -1;
                r.introMusicStoppedAt9 = !source(&SoundManagerScript::videoBeginMusic)->isPlaying();
                nineDone = true;
            }
        }
        return r;
    }
};

constexpr double kLate = 0.1;  // each step runs on the first frame at or after its due time

TEST_F(IntroCinematic, FirstPlayRunsTheShotsShakesMusicAndHandsOverToTheTutorial) {
    play();
    const Record r = run();

    // Shot 0 holds from the beginning and has no time to check, so seven are listed here while the
    // count below expects eight.
    const std::map<int, double> shots = {{1, 1}, {2, 2.8}, {3, 6}, {4, 9.2}, {5, 10.45}, {6, 15.3}, {7, 21.11}};
    for (const auto& [shot, at] : shots) {
        ASSERT_TRUE(r.shotAt.count(shot)) << "shot " << shot;
        EXPECT_NEAR(r.shotAt.at(shot), at, kLate) << "shot " << shot;
    }
    EXPECT_EQ(r.shotAt.size(), 8u) << "shots 0 to 7 and no other";

    const std::map<std::string, double> sounds = {
        {"appear", 6}, {"shake", 10.9}, {"scream", 12.8}, {"superShake", 16.3}};
    for (const auto& [name, at] : sounds) {
        ASSERT_TRUE(r.soundAt.count(name)) << name;
        EXPECT_NEAR(r.soundAt.at(name), at, kLate) << name;
    }

    EXPECT_EQ(r.musicAt9, "bossMusic02");
    EXPECT_FLOAT_EQ(r.musicVolumeAt9, 1.0f) << "the boss music fades in to full volume";
    EXPECT_TRUE(r.introMusicStoppedAt9);

    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.loopsPendingAt8.empty()) << "a jump loop still runs: " << r.loopsPendingAt8.front();
    EXPECT_NEAR(r.bucketAfterFirstJump.x, r.bucketStart.x, 1e-4);
    EXPECT_NEAR(r.bucketAfterFirstJump.y, r.bucketStart.y, 1e-4) << "a jump in place lands where it started";
    EXPECT_NEAR(r.bucketAfterFirstJump.z, r.bucketStart.z, 1e-4);

    // This is 2.5 s after the last shot at 21.11 s.
    EXPECT_NEAR(r.reloadAt, 23.61, kLate);
    EXPECT_EQ(r.beginVideo, 1);
    EXPECT_EQ(r.loadNextLevel, 1);
    EXPECT_EQ(r.levelSelectForNext, 0) << "the tutorial";
    EXPECT_EQ(r.levelSelect, -1);

    // The reloaded scene replays the taps of the hand-over into the tutorial level.
    tw.advance(1.5);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(tw.world().findComponent<VideoBeginVideoScript>(true), nullptr) << "no second intro";
    EXPECT_TRUE(GameManager::instance->levelGame);
    EXPECT_TRUE(GameManager::instance->levelTutorialHolder->activeInHierarchy());
    EXPECT_EQ(tw.settings().getInt("LevelSelect"), 0);
}

TEST_F(IntroCinematic, WithMusicAndSoundOffItIsSilentAndKeepsItsTimes) {
    tw.settings().setInt("Music", 0);
    tw.settings().setInt("Sound", 0);
    // The scene had started before the settings were switched off, so the current music is emptied
    // by hand. An empty name at 9 s then shows that the cinematic put nothing in its place.
    sm->currentBGMusic = {};
    play();
    const Record r = run();
    EXPECT_TRUE(r.soundAt.empty()) << "a sound played: " << r.soundAt.begin()->first;
    EXPECT_EQ(r.musicAt9, "") << "the music never changes";
    // Two late moments stand for the whole schedule: a step that waited for a sound would push
    // them back.
    EXPECT_NEAR(r.shotAt.at(6), 15.3, kLate);
    EXPECT_NEAR(r.reloadAt, 23.61, kLate);
    EXPECT_EQ(r.beginVideo, 1);
}

TEST_F(IntroCinematic, TheSecondBossLeapsOntoTheSpotThenRidesAwayOnTheFirst) {
    play();
    // One frame is enough for the generator to make the set, which has to exist before intro() can
    // find it.
    tw.step();
    VideoBeginVideoScript* v = intro();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->boss09->activeSelf());
    EXPECT_FALSE(v->boss10->activeSelf());
    ASSERT_GT(v->boss10->childCount(), 0);
    ASSERT_GT(v->boss10->child(0).childCount(), 0) << "the head the scream turns";

    // A little over 11.1 s after Play, just past the landing shake expected at 10.9 s.
    tw.advance(11.1);  // the first leap has landed
    const engine::Vec3 landed = v->boss10->transform().position();
    EXPECT_NEAR(landed.x, 2.81f, 1e-3);
    EXPECT_NEAR(landed.z, 1.64f, 1e-3);
    // The second boss is still a root object here; only the later step hangs it under the first,
    // whose movement it then shares.
    EXPECT_EQ(v->boss10->parent(), nullptr);
    EXPECT_LT(v->playerFourHat->transform().localScale().z, 0.2f) << "flattened";

    tw.advance(9.5);  // past MakeEveryoneChild
    EXPECT_EQ(v->boss10->parent(), v->boss09.get());
    EXPECT_EQ(v->violetCube->parent(), v->boss09.get());
    EXPECT_TRUE(GameManager::instance->beginVideoFadeOut);
    // Now about 22.1 s, late enough for the ride to be under way and still before the reload at
    // 23.61 s, which would destroy these objects.
    tw.advance(1.5);  // moving away
    EXPECT_LT(v->boss09->transform().position().z, -5);
    EXPECT_TRUE(GameManager::instance->beginVideoFadeOut->activeInHierarchy());
}

}  // namespace
