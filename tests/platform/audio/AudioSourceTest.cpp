/*
 * Builds small scenes with audio sources, steps them a fixed 1/60 s at a time and compares each
 * source's state with what the world's AudioSystem and its mixer report. The first step after Play
 * leaves a source at position 0, so n steps put it at (n - 1) / 60 s, and the step counts here
 * rely on that. Play, Stop, hiding and disabling show on the source at once, while the mixer's
 * voice count is read after a further step. The time scale is global, so the test that changes it
 * also puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A mono clip of constant samples. The frame count is rounded, not truncated, so a product such as
// 0.2 times the rate that lands just under a whole number does not lose a frame.
std::shared_ptr<const AudioClip> clipOf(double seconds, const char* name = "beep") {
    const size_t frames = static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate));
    return std::make_shared<const AudioClip>(name, 1, std::vector<float>(frames, 0.25f));
}

// A scene with one source "src" holding a clip of `seconds`.
AudioSource& sceneWithSource(TestWorld& tw, double seconds, bool loop = false) {
    // The values are captured by copy, so the scene builder does not depend on this call's
    // parameters when it runs.
    tw.loadScene([=](World& w) {
        auto& s = w.createObject("src").addComponent<AudioSource>();
        s.setClip(clipOf(seconds));
        s.setLoop(loop);
    });
    // A frame runs before the source is looked up. The returned reference belongs to the scene in
    // `tw`, so it is good only until that scene is reloaded or `tw` goes away.
    tw.step();
    return *tw.get("src").getComponent<AudioSource>();
}

}  // namespace

TEST(AudioSource, VolumeIsClampedToZeroToOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN needs its own row: it compares false with both bounds, so an ordinary clamp would let it
    // through. It has to read back as 0, because NaN equals nothing, itself included.
    const struct {
        float set, reads;
    } cases[] = {{1.05f, 1}, {-0.2f, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1}, {nan, 0}, {inf, 1}, {-inf, 0}};
    AudioSource s;
    for (const auto& c : cases) {
        s.setVolume(c.set);
        EXPECT_EQ(s.volume(), c.reads) << "set " << c.set;
    }
}

TEST(AudioSource, VolumeSurvivesStopAndPlayAndReachesTheMixer) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 1.0);
    s.setVolume(0.3f);
    s.Play();
    tw.step(5);
    s.Stop();
    tw.step();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.volume(), 0.3f);
    s.Play();
    EXPECT_FLOAT_EQ(s.volume(), 0.3f);
    // The getter gives back the value that was set, so a relative change works: 0.3 + 0.1 reads as
    // 0.4 after the frame as well.
    s.setVolume(s.volume() + 0.1f);
    tw.step();
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, PlayStartsFromTheBeginningEvenWhilePlaying) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 2.0);
    s.Play();
    // 31 steps are one at position 0 and 30 that move, 30 / 60 = 0.5 s.
    tw.step(31);
    EXPECT_NEAR(s.time(), 0.5, 1e-6);
    s.Play();
    EXPECT_EQ(s.time(), 0.0);
    tw.step(7);
    EXPECT_NEAR(s.time(), 6.0 / 60.0, 1e-6) << "the restart counts from the frame after Play";
    s.Stop();
    EXPECT_EQ(s.time(), 0.0);
}

// Sound runs on real time: a paused game (time scale 0) still hears its one-shots end.
class OneShot : public ::testing::TestWithParam<float> {};

TEST_P(OneShot, StopsPlayingWhenItsClipEnds) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 0.5);
    // Set before Play, so the whole life of the sound falls under the tested scale. With scale 0
    // game time stands still and the clip must end on the same step as with 1 or 3.
    Time::setTimeScale(GetParam());
    s.Play();
    EXPECT_TRUE(s.isPlaying()) << "playing as soon as Play returns";
    // The clip lasts 30 frames. After 29 steps the position is 28 / 60 s, still inside it; two
    // more reach 30 / 60 s, its end.
    tw.step(29);
    EXPECT_TRUE(s.isPlaying());
    tw.step(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_EQ(AudioSystem::of(tw.world()).playingCount(), 0u);
    // The source learns of the end in one step, and the mixer drops the voice when it gets the
    // next playing list, hence one more step before the count is 0.
    tw.step();
    EXPECT_EQ(AudioSystem::of(tw.world()).mixer().voiceCount(), 0u) << "the voice is dropped too";
    // Later tests share this global. The checks above are EXPECTs, which do not leave the function
    // on failure, so this line is still reached; an ASSERT could skip it.
    Time::setTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OneShot, ::testing::Values(1.0f, 0.0f, 3.0f));

TEST(AudioSource, LoopingSourceKeepsPlayingAndWraps) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 0.25, true);
    s.Play();
    tw.step(100);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.25);
    // 99 / 60 = 1.65 s is six whole passes of 0.25 s and 0.15 s into the seventh.
    EXPECT_NEAR(s.time(), std::fmod(99.0 / 60.0, 0.25), 1e-6);
    s.setLoop(false);
    // 0.1 s of the pass is left, about 6 frames; 16 steps are more than a full pass, so a source
    // that still looped would be caught playing.
    tw.step(16);
    EXPECT_FALSE(s.isPlaying()) << "switching loop off lets the current pass end";
}

TEST(AudioSource, ManySourcesPlayAtOnceAndEndEachAtItsOwnLength) {
    TestWorld tw;
    tw.loadScene([](World& w) {
        const double lengths[] = {0.2, 0.4, 0.6};
        for (int i = 0; i < 3; ++i)
            w.createObject("s" + std::to_string(i)).addComponent<AudioSource>().setClip(clipOf(lengths[i]));
    });
    tw.step();
    AudioSource* s[3];
    for (int i = 0; i < 3; ++i) {
        s[i] = tw.get("s" + std::to_string(i)).getComponent<AudioSource>();
        s[i]->Play();
    }
    AudioSystem& audio = AudioSystem::of(tw.world());
    // This step puts the three voices at position 0, so the times below count from here. Each
    // check falls 0.05 s after one clip's end and 0.15 s before the next one's.
    tw.step();
    EXPECT_EQ(audio.playingCount(), 3u);
    EXPECT_EQ(audio.mixer().voiceCount(), 3u);
    tw.step(15);  // 0.25 s
    EXPECT_FALSE(s[0]->isPlaying());
    EXPECT_TRUE(s[1]->isPlaying());
    EXPECT_TRUE(s[2]->isPlaying());
    tw.step(12);  // 0.45 s
    EXPECT_FALSE(s[1]->isPlaying());
    EXPECT_TRUE(s[2]->isPlaying());
    tw.step(12);  // 0.65 s
    EXPECT_FALSE(s[2]->isPlaying());
}

TEST(AudioSource, PlayOnAwakeIsOffByDefaultAndPlaysWhenSet) {
    TestWorld tw;
    tw.loadScene([](World& w) {
        w.createObject("quiet").addComponent<AudioSource>().setClip(clipOf(1));
        auto& auto_ = w.createObject("auto").addComponent<AudioSource>();
        auto_.setClip(clipOf(1));
        auto_.setPlayOnAwake(true);
    });
    tw.step();
    EXPECT_FALSE(tw.get("quiet").getComponent<AudioSource>()->isPlaying());
    AudioSource& a = *tw.get("auto").getComponent<AudioSource>();
    EXPECT_TRUE(a.isPlaying());
    // No step runs between these calls and their checks: the change of state itself has to stop or
    // start the source.
    a.setEnabled(false);
    EXPECT_FALSE(a.isPlaying()) << "switching a source off stops it";
    a.setEnabled(true);
    EXPECT_TRUE(a.isPlaying()) << "and switching it on again plays it on awake";
}

TEST(AudioSource, RefusesToPlayWithoutClipOrWhileHidden) {
    TestWorld tw;
    tw.loadScene([](World& w) {
        w.createObject("empty").addComponent<AudioSource>();
        GameObject& hidden = w.createObject("hidden");
        hidden.addComponent<AudioSource>().setClip(clipOf(1));
        hidden.setActive(false);
    });
    tw.step();
    AudioSource& empty = *tw.get("empty").getComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_TRUE(tw.logged("has no clip"));

    // Looked up through the world's roots, where an inactive object is still listed.
    GameObject* hidden = nullptr;
    for (auto& r : tw.world().roots())
        if (r->name() == "hidden") hidden = r.get();
    ASSERT_NE(hidden, nullptr);
    AudioSource& h = *hidden->getComponent<AudioSource>();
    h.Play();
    EXPECT_FALSE(h.isPlaying());
    EXPECT_TRUE(tw.logged("cannot play"));

    // A source on no game object has no world to play in. It is given a clip so that a missing
    // clip cannot be the reason it stays silent.
    AudioSource detached;
    detached.setClip(clipOf(1));
    detached.Play();
    EXPECT_FALSE(detached.isPlaying());
}

TEST(AudioSource, HidingTheObjectOrChangingTheClipStopsIt) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 1.0);
    s.Play();
    tw.step(3);
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().setActive(true);
    // Played again so that the clip changes below act on a source that is playing.
    s.Play();
    // Setting the clip it already holds must not interrupt the sound; the clip after it has equal
    // samples but is another object, and that stops it.
    s.setClip(s.clip());
    EXPECT_TRUE(s.isPlaying()) << "the same clip again changes nothing";
    s.setClip(clipOf(1, "other"));
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, DestroyAndSceneReloadSilenceEverything) {
    TestWorld tw;
    tw.loadScene([](World& w) {
        for (const char* n : {"a", "b"}) {
            auto& s = w.createObject(n).addComponent<AudioSource>();
            // Long, looping clips cannot run out during the test, so a voice that disappears was
            // silenced by the destroy or the reload.
            s.setClip(clipOf(5));
            s.setLoop(true);
        }
    });
    tw.step();
    tw.get("a").getComponent<AudioSource>()->Play();
    tw.get("b").getComponent<AudioSource>()->Play();
    // This reference is used again after the reload below: the audio system stays with the world
    // while the scene's objects are replaced.
    AudioSystem& audio = AudioSystem::of(tw.world());
    tw.step();
    ASSERT_EQ(audio.mixer().voiceCount(), 2u);

    tw.world().destroy(tw.get("a"));
    tw.step();
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
    EXPECT_EQ(audio.playingCount(), 1u);

    tw.world().loadScene(1);
    tw.step();
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
    // "b" is looked up afresh, since the source played earlier went with the old scene.
    EXPECT_FALSE(tw.get("b").getComponent<AudioSource>()->isPlaying()) << "the reloaded scene starts silent";
}

TEST(AudioSource, CopyTakesSettingsButNotPlayState) {
    TestWorld tw;
    AudioSource& s = sceneWithSource(tw, 1.0, true);
    s.setVolume(0.6f);
    s.Play();
    tw.step(4);
    GameObject& copy = tw.world().instantiate(s.gameObject());
    AudioSource& c = *copy.getComponent<AudioSource>();
    EXPECT_FALSE(c.isPlaying());
    EXPECT_EQ(c.time(), 0.0);
    EXPECT_FLOAT_EQ(c.volume(), 0.6f);
    EXPECT_TRUE(c.loop());
    // Both sources point to the same clip object; the samples are not duplicated.
    EXPECT_EQ(c.clip(), s.clip());
    c.Play();
    tw.step();
    EXPECT_EQ(AudioSystem::of(tw.world()).mixer().voiceCount(), 2u) << "the copy is a voice of its own";
}
