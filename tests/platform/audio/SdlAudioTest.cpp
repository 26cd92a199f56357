#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

// The device path with SDL's dummy driver: real callbacks on SDL's audio thread, no sound card.
TEST(SdlAudio, OneShotEndsByTheDevicesClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::useDevice(true);
    TestWorld tw;
    AudioSystem& audio = AudioSystem::of(tw.world());
    AudioSystem::useDevice(false);
    if (!audio.usingDevice()) GTEST_SKIP() << "no SDL audio device, even with the dummy driver";
    EXPECT_STREQ(audio.backendName(), "sdl");

    tw.loadScene([](World& w) {
        auto& s = w.createObject("src").addComponent<AudioSource>();
        s.setClip(AudioClip("tone", 1, std::vector<float>(AudioClip::kSampleRate / 5, 0.1f)));  // 0.2 s
        s.setVolume(0.5f);
    });
    tw.step();
    AudioSource& s = *tw.get("src").getComponent<AudioSource>();
    s.Play();
    EXPECT_TRUE(s.isPlaying());

    // The test world's frames take no real time; the device plays on by the wall clock.
    bool moved = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (s.isPlaying() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tw.step();
        moved = moved || s.time() > 0;
    }
    EXPECT_TRUE(moved) << "the device moved the play position";
    EXPECT_FALSE(s.isPlaying()) << "the one-shot ended";
    EXPECT_FLOAT_EQ(s.volume(), 0.5f);
}
