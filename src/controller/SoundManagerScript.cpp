#include "controller/SoundManagerScript.h"

#include "controller/SettingKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

engine::Singleton<SoundManagerScript> SoundManagerScript::instance;

namespace {

constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.1f;

// Both routines look the manager up again after every wait: it may have gone with its scene while
// the first step, owned by another component, was waiting.
//
// A fade works on one track: the music current at its first step. Its follow-up steps keep that
// track, so a fade still running when the music changes (the first Play's fade-out, then the
// intro track one second later) cannot lower or raise the new track against that track's own fade.
engine::Routine fadeInSteps(engine::Ref<SoundManagerScript> self, float maxVolume, bool followUp,
                            SoundManagerScript::Source bound) {
    if (!SoundManagerScript::MusicOn()) co_return;
    co_await engine::wait(kFadeWait);
    SoundManagerScript* sm = self.get();
    if (!sm) co_return;
    // A follow-up whose track has gone ends; it never moves on to another track.
    engine::AudioSource* music = followUp ? bound.get() : sm->currentBGMusic.get();
    if (!music) co_return;
    music->setVolume(music->volume() + kFadeStep);
    if (music->volume() < maxVolume) {
        sm->startRoutine(fadeInSteps(self, maxVolume, true, SoundManagerScript::Source(music)));
        co_return;
    }
    if (music->volume() > maxVolume) music->setVolume(maxVolume);
}

engine::Routine fadeOutSteps(engine::Ref<SoundManagerScript> self, float minVolume) {
    if (!SoundManagerScript::MusicOn()) co_return;
    co_await engine::wait(kFadeWait);
    SoundManagerScript* sm = self.get();
    if (!sm) co_return;
    engine::AudioSource* music = sm->currentBGMusic.get();
    if (!music) co_return;
    music->setVolume(music->volume() - kFadeStep);
    if (music->volume() > minVolume) {
        // The follow-up is a fade-in towards the floor: one more wait, then it lands on the floor.
        sm->startRoutine(fadeInSteps(self, minVolume, true, SoundManagerScript::Source(music)));
        co_return;
    }
    music->setVolume(minVolume);
}

}  // namespace

void SoundManagerScript::awake() {
    if (!instance.claim(this)) {
        engine::Log::info("SoundManagerScript: a sound manager is already registered; removing this one");
        gameObject().world()->destroy(gameObject());
    }
    videoBeginBossAppeard = false;
}

void SoundManagerScript::SetCurrentMusic(Source aS) {
    if (engine::AudioSource* current = currentBGMusic.get(); current && current->isPlaying()) current->Stop();
    if (engine::AudioSource* next = aS.get(); next && !next->clip() && trackClips)
        next->setClip(trackClips(next->gameObject().name()));
    currentBGMusic = aS;
}

SoundManagerScript::Source SoundManagerScript::TrackForLevel(int n) {
    // Only the level numbers the game uses choose a track: -1 (intro), 0 (tutorial), 1 to 50.
    // Anything else read from the store leaves the current music as it is.
    if (n == -1) {
        if (!videoBeginBossAppeard) {
            videoBeginBossAppeard = true;
            return videoBeginMusic;
        }
        return bossMusic02;
    }
    if (n < 0 || n > 50) return {};
    if (n == 0) return levelMusic01;
    if (n % 10 == 0) return bossMusic02;
    if (n % 5 == 0) return bossMusic01;
    switch ((n / 5) % 5) {
        case 0: return levelMusic01;
        case 1: return levelMusic02;
        case 2: return levelMusic03;
        case 3: return levelMusic04;
        default: return levelMusic05;
    }
}

void SoundManagerScript::GetNewLevelMusic() {
    Source track = TrackForLevel(keys::LevelSelect.get());
    if (!track) return;
    SetCurrentMusic(track);
}

engine::Routine SoundManagerScript::BGMusicFadeIn(float maxVolume) {
    return fadeInSteps(engine::Ref<SoundManagerScript>(this), maxVolume, false, {});
}

engine::Routine SoundManagerScript::BGMusicFadeOut(float minVolume) {
    return fadeOutSteps(engine::Ref<SoundManagerScript>(this), minVolume);
}

void SoundManagerScript::ReduceBGMusicVolume(float reduceVolumeTo) {
    if (engine::AudioSource* m = currentBGMusic.get()) m->setVolume(reduceVolumeTo);
}

void SoundManagerScript::IncreaseBGMUsicVolume(float increaseVolumeTo) {
    if (engine::AudioSource* m = currentBGMusic.get()) m->setVolume(increaseVolumeTo);
}

bool SoundManagerScript::MusicOn() { return keys::Music.get() == 1; }
bool SoundManagerScript::SoundOn() { return keys::Sound.get() == 1; }

void SoundManagerScript::PlayEffect(const Source& effect) {
    if (!SoundOn()) return;
    if (engine::AudioSource* s = effect.get()) s->Play();
}

void SoundManagerScript::PlayModeMusic(engine::Component& starter, Source track) {
    if (!MusicOn()) return;
    starter.startRoutine(BGMusicFadeOut(0));
    SetCurrentMusic(track);
    if (engine::AudioSource* m = currentBGMusic.get()) m->Play();
    starter.startRoutine(BGMusicFadeIn(1));
}

void SoundManagerScript::PlayMenuMusic(engine::Component& starter) {
    if (!MusicOn()) return;
    SetCurrentMusic(menuMusic);
    engine::AudioSource* m = currentBGMusic.get();
    if (!m) return;
    m->Play();
    if (m->volume() < 1) starter.startRoutine(BGMusicFadeIn(1));
}

void SoundManagerScript::FadeOutMusic(engine::Component& starter) { starter.startRoutine(BGMusicFadeOut(0)); }

void SoundManagerScript::StopMusic() {
    if (engine::AudioSource* m = currentBGMusic.get()) m->Stop();
}
