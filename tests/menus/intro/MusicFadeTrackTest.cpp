// A music fade keeps to the track it began on when the current music changes under it, as it
// does when the intro's boss moment switches tracks while a fade is under way.
#include <gtest/gtest.h>

#include <vector>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

class MusicFadeTrack : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    SoundManagerScript* sm = nullptr;
    engine::AudioSource* oldTrack = nullptr;
    engine::AudioSource* newTrack = nullptr;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();
        gm = GameManager::instance.get();
        sm = SoundManagerScript::instance.get();
        ASSERT_NE(sm, nullptr);
        oldTrack = sm->videoBeginMusic.get();
        newTrack = sm->bossMusic02.get();
        ASSERT_TRUE(oldTrack && newTrack);
    }
    // Makes the new track current at volume 0, plays it and starts its fade-in, as the delayed
    // music change does; answers the new track's volumes, one per change.
    std::vector<float> switchAndFadeIn(double seconds) {
        sm->SetCurrentMusic(sm->bossMusic02);
        newTrack->setVolume(0);
        newTrack->Play();
        gm->startRoutine(sm->BGMusicFadeIn(1));
        std::vector<float> steps;
        float last = newTrack->volume();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            tw.step();
            if (newTrack->volume() != last) steps.push_back(last = newTrack->volume());
        }
        return steps;
    }
};

std::vector<float> tenRisingSteps() {
    std::vector<float> v;
    float x = 0;
    for (int i = 0; i < 9; ++i) v.push_back(x += 0.1f);
    v.push_back(1.0f);
    return v;
}

TEST_F(MusicFadeTrack, AFadeOutUnderWayFinishesOnItsOwnTrack) {
    sm->SetCurrentMusic(sm->videoBeginMusic);
    oldTrack->setVolume(1);
    oldTrack->Play();
    gm->startRoutine(sm->BGMusicFadeOut(0));
    tw.advance(0.15);  // its first step is done, its follow-up waits
    ASSERT_FLOAT_EQ(oldTrack->volume(), 0.9f);
    EXPECT_EQ(switchAndFadeIn(1.5), tenRisingSteps()) << "the new track rises undisturbed";
    EXPECT_FLOAT_EQ(oldTrack->volume(), 0.0f) << "the old track lands on the floor";
}

TEST_F(MusicFadeTrack, AFadeInUnderWayDoesNotMoveOnToTheNextTrack) {
    sm->SetCurrentMusic(sm->videoBeginMusic);
    oldTrack->setVolume(0);
    gm->startRoutine(sm->BGMusicFadeIn(1));
    tw.advance(0.35);
    sm->SetCurrentMusic(sm->bossMusic02);
    newTrack->setVolume(0);
    tw.advance(1.5);
    EXPECT_FLOAT_EQ(newTrack->volume(), 0.0f);
    EXPECT_FLOAT_EQ(oldTrack->volume(), 1.0f);
}

}  // namespace
