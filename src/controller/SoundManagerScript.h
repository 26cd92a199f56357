#pragma once
// The game scene's music and sound effects: 21 audio sources set on the scene object, the current
// music track, the track of a campaign level or of the intro, and the fade routines. It plays
// nothing of its own accord; callers test "Music" and "Sound" before they play.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

class SoundManagerScript : public engine::Behaviour<SoundManagerScript> {
public:
    using Source = engine::Ref<engine::AudioSource>;

    static engine::Singleton<SoundManagerScript> instance;

    Source currentBGMusic;
    Source menuMusic;
    Source levelMusic01;
    Source levelMusic02;
    Source levelMusic03;
    Source levelMusic04;
    Source levelMusic05;
    Source bossMusic01;
    Source bossMusic02;
    Source paintMusic;
    Source charEditorMusic;
    Source videoBeginMusic;
    Source gameOverSound;
    Source levelWinSound;
    Source powerUpSound;
    Source coinPickup;
    Source colorCubePickup;
    Source videoBeginBossAppear;
    Source videoBeginBossScream;
    Source bossLandingCamShakeSound;
    Source bossLandingSuperCamShakeSound;
    Source newHighscoreSound;
    bool videoBeginBossAppeard = false;
    // Makes the clip of a music track (by its object's name) the first time the track is made
    // current, so a scene load does not pay for tracks it never plays. Set by the scene.
    std::function<std::shared_ptr<const engine::AudioClip>(std::string_view)> trackClips;

    void awake() override;

    void SetCurrentMusic(Source aS);
    void GetNewLevelMusic();
    // Step routines; the caller starts them on itself (startRoutine).
    engine::Routine BGMusicFadeIn(float maxVolume);
    engine::Routine BGMusicFadeOut(float minVolume);
    Source GetCurrentBGMusic() const { return currentBGMusic; }
    void ReduceBGMusicVolume(float reduceVolumeTo);
    void IncreaseBGMUsicVolume(float increaseVolumeTo);

    // The settings gates: 1 is on.
    static bool MusicOn();
    static bool SoundOn();
    // Plays a sound effect from its beginning while "Sound" is on.
    static void PlayEffect(const Source& effect);

    // The caller's sequences of music changes; `starter` runs the first step of each routine.
    // Own track of a mode (paint, editor): fade out, switch, play, fade in; only while "Music" is on.
    void PlayModeMusic(engine::Component& starter, Source track);
    // Menu music: switch, play from the beginning, fade in when below full; only while "Music" is on.
    void PlayMenuMusic(engine::Component& starter);
    // End of a run and the like: the fade-out, which ends by itself while "Music" is off.
    void FadeOutMusic(engine::Component& starter);
    // Music switched off in the options.
    void StopMusic();

private:
    // The track level n chooses; none for a value outside the level table.
    Source TrackForLevel(int n);
};
