/*
 * Checks how the game picks, switches and fades its background music, and when effects are heard.
 * The fixture finds the sound manager of the loaded scene; tests store a level or setting, call
 * it, and read back the current track's name, volume and playing state. Choosing a track only
 * makes it current, so playing and fading are separate steps. Fades are coroutines started on the
 * game controller and need the test's clock to advance before they show any effect.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ControllerTestScene.h"
#include "controller/SoundManagerScript.h"

using namespace controller_test;

namespace {

class SoundManager : public ControllerScene {
protected:
    // Belongs to the loaded scene, so a test that loads the scene again must fetch it anew, as the
    // intro test does.
    SoundManagerScript* sm = nullptr;
    void SetUp() override {
        ControllerScene::SetUp();
        sm = SoundManagerScript::instance.get();
        ASSERT_NE(sm, nullptr);
    }
    engine::AudioSource* track(const std::string& name) { return object(name).getComponent<engine::AudioSource>(); }
    // Gives an empty name when no track is current, so a comparison fails with a readable message
    // instead of a crash.
    std::string current() {
        engine::AudioSource* c = sm->currentBGMusic.get();
        return c ? c->gameObject().name() : "";
    }
    // Returns whatever is current afterwards, even if the stored level changed nothing. That is
    // how the test of other levels sees the earlier track still in place.
    std::string trackFor(int level) {
        tw.settings().setInt("LevelSelect", level);
        sm->GetNewLevelMusic();
        return current();
    }
    // The volumes of the current music, one per frame, until it has stopped changing for a while.
    std::vector<float> volumeSteps(double seconds) {
        // Records a value only on frames where the volume moved, and the starting volume is not
        // among them. A span of `seconds` must be long enough for the whole fade.
        std::vector<float> steps;
        float last = sm->currentBGMusic->volume();
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) {
            tw.step();
            float v = sm->currentBGMusic->volume();
            if (v != last) steps.push_back(v);
            last = v;
        }
        return steps;
    }
};

TEST_F(SoundManager, LevelNumbersChooseTheirTracks) {
    // Each fifth level has a boss track: 5, 15, 25 use the first and 10, 20, 30 the second. The
    // levels between share a track per block of five, repeating after 25: 38 is 25 + 13, so it
    // gets the track of 13, levelMusic03. Level 0 counts as level 1.
    const struct {
        int level;
        const char* track;
    } table[] = {
        {0, "levelMusic01"},  {1, "levelMusic01"},  {4, "levelMusic01"},  {5, "bossMusic01"},   {6, "levelMusic02"},
        {10, "bossMusic02"},  {13, "levelMusic03"}, {15, "bossMusic01"},  {19, "levelMusic04"}, {20, "bossMusic02"},
        {24, "levelMusic05"}, {25, "bossMusic01"},  {26, "levelMusic01"}, {31, "levelMusic02"}, {35, "bossMusic01"},
        {38, "levelMusic03"}, {40, "bossMusic02"},  {41, "levelMusic04"}, {45, "bossMusic01"},  {49, "levelMusic05"},
        {50, "bossMusic02"},
    };
    for (const auto& row : table) EXPECT_EQ(trackFor(row.level), row.track) << "level " << row.level;
}

// The second request without a reload gets the boss track, so asking twice is not harmless; a new
// scene load starts the sequence over.
TEST_F(SoundManager, TheIntroChoosesItsFirstTrackOncePerLoad) {
    EXPECT_EQ(trackFor(-1), "videoBeginMusic");
    EXPECT_EQ(trackFor(-1), "bossMusic02");
    tw.world().loadSceneNow(scene::kGameScene);
    sm = SoundManagerScript::instance.get();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(trackFor(-1), "videoBeginMusic") << "after a reload";
}

TEST_F(SoundManager, AnyOtherStoredLevelLeavesThePlayingMusicAlone) {
    trackFor(26);
    sm->currentBGMusic->Play();
    // 55 and 60 would fit the every-fifth boss pattern if it went on past 50, and -10 would fit it
    // below zero.
    for (int bad : {51, 55, 60, -2, -10, INT_MIN, INT_MAX}) {
        EXPECT_EQ(trackFor(bad), "levelMusic01") << bad;
        EXPECT_TRUE(sm->currentBGMusic->isPlaying()) << bad;
    }
}

TEST_F(SoundManager, MakingATrackCurrentStopsThePlayingOne) {
    engine::AudioSource* menu = track("menuMusic");
    sm->SetCurrentMusic(menu);
    menu->Play();
    // Setting the track that is already current still stops it.
    sm->SetCurrentMusic(menu);
    EXPECT_FALSE(menu->isPlaying()) << "so the caller's play starts it from the beginning";
    menu->Play();
    sm->SetCurrentMusic(track("paintMusic"));
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_FALSE(track("paintMusic")->isPlaying()) << "making current does not play";
}

TEST_F(SoundManager, FadeInRisesInTenSingleStepsToExactlyOne) {
    sm->SetCurrentMusic(track("menuMusic"));
    sm->currentBGMusic->setVolume(0.0f);
    gm->startRoutine(sm->BGMusicFadeIn(1));
    const std::vector<float> steps = volumeSteps(2.0);
    std::vector<float> expected;
    float v = 0.0f;
    // The sums are built by the same repeated float additions as the fade, so exact equality
    // holds; i * 0.1f could differ in the last bit. The tenth value is written as 1.0f because the
    // fade ends on its target, not on the accumulated sum.
    for (int i = 0; i < 9; ++i) expected.push_back(v += 0.1f);
    expected.push_back(1.0f);
    EXPECT_EQ(steps, expected);

    sm->currentBGMusic->setVolume(0.95f);
    gm->startRoutine(sm->BGMusicFadeIn(1));
    EXPECT_EQ(volumeSteps(1.0), std::vector<float>{1.0f}) << "the overshoot is set back to the target";
}

// The fade-out has two steps, not ten: from 1.0 to 0.9 after about 0.1 s, then straight to 0.
// Starting at 0.05, the first step would go below zero and is held at 0.
TEST_F(SoundManager, FadeOutLowersOnceThenLandsOnTheFloor) {
    sm->SetCurrentMusic(track("levelMusic03"));
    sm->currentBGMusic->setVolume(1.0f);
    gm->startRoutine(sm->BGMusicFadeOut(0));
    tw.advance(0.12);
    EXPECT_EQ(sm->currentBGMusic->volume(), 1.0f - 0.1f);
    tw.advance(0.1);
    EXPECT_EQ(sm->currentBGMusic->volume(), 0.0f);

    sm->currentBGMusic->setVolume(0.05f);
    gm->startRoutine(sm->BGMusicFadeOut(0));
    tw.advance(0.12);
    EXPECT_EQ(sm->currentBGMusic->volume(), 0.0f);
}

TEST_F(SoundManager, FadesDoNothingWhileMusicIsOffOrWithoutCurrentMusic) {
    gm->startRoutine(sm->BGMusicFadeOut(0));  // no current music yet
    tw.advance(0.3);
    sm->SetCurrentMusic(track("menuMusic"));
    sm->currentBGMusic->setVolume(0.5f);
    tw.settings().setInt("Music", 0);
    gm->startRoutine(sm->BGMusicFadeIn(1));
    gm->startRoutine(sm->BGMusicFadeOut(0));
    tw.advance(0.5);
    EXPECT_EQ(sm->currentBGMusic->volume(), 0.5f);
}

// The new track is current before the fades begin, so both act on it. Two steps down and ten up at
// about 0.1 s each take 1.2 s, within the 1.5 s waited.
TEST_F(SoundManager, ModeMusicFadesTheNewTrackInAfterTheFadeOutsTwoSteps) {
    engine::AudioSource* paint = track("paintMusic");
    sm->SetCurrentMusic(track("menuMusic"));
    track("menuMusic")->setVolume(1.0f);
    track("menuMusic")->Play();
    sm->PlayModeMusic(*gm, paint);
    EXPECT_FALSE(track("menuMusic")->isPlaying());
    EXPECT_TRUE(paint->isPlaying());
    EXPECT_EQ(track("menuMusic")->volume(), 1.0f) << "the fade-out acts on the new track, not the old";
    tw.advance(1.5);
    EXPECT_EQ(paint->volume(), 1.0f);
}

TEST_F(SoundManager, ChangeLevelMusicPlaysTheLevelsTrackAndFadesItIn) {
    tw.settings().setInt("LevelSelect", 12);
    gm->ChangeLevelMusic();
    EXPECT_EQ(current(), "levelMusic03");
    EXPECT_TRUE(track("levelMusic03")->isPlaying());
    tw.advance(1.2);
    EXPECT_EQ(track("levelMusic03")->volume(), 1.0f);
}

TEST_F(SoundManager, EffectsPlayOnlyWhileSoundIsOn) {
    engine::AudioSource* coin = track("coinPickup");
    tw.settings().setInt("Sound", 0);
    SoundManagerScript::PlayEffect(sm->coinPickup);
    EXPECT_FALSE(coin->isPlaying());
    tw.settings().setInt("Sound", 1);
    SoundManagerScript::PlayEffect(sm->coinPickup);
    EXPECT_TRUE(coin->isPlaying());
}

TEST_F(SoundManager, ASecondSoundManagerRemovesItsOwnObject) {
    engine::GameObject& extra = tw.world().createObject("another sound manager");
    extra.addComponent<SoundManagerScript>();
    // The newcomer is gone after one frame, and the registered instance stays the scene's own.
    tw.step();
    EXPECT_EQ(findAny(tw.world(), "another sound manager"), nullptr);
    EXPECT_EQ(SoundManagerScript::instance.get(), sm);
}

}  // namespace
