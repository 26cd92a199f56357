// The sound manager's object: one child per music track and sound effect, named after the
// manager's field it fills. Music loops and starts silent, so its first fade-in brings it in; a
// track's clip is made when the track is first made current.
#include <string>

#include "controller/SoundManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "scene/GameSounds.h"
#include "scene/Screens.h"

namespace scene {

namespace {

using Field = SoundManagerScript::Source SoundManagerScript::*;

struct SourceField {
    const char* name;
    Field field;
};

constexpr SourceField kSources[] = {
    {"menuMusic", &SoundManagerScript::menuMusic},
    {"levelMusic01", &SoundManagerScript::levelMusic01},
    {"levelMusic02", &SoundManagerScript::levelMusic02},
    {"levelMusic03", &SoundManagerScript::levelMusic03},
    {"levelMusic04", &SoundManagerScript::levelMusic04},
    {"levelMusic05", &SoundManagerScript::levelMusic05},
    {"bossMusic01", &SoundManagerScript::bossMusic01},
    {"bossMusic02", &SoundManagerScript::bossMusic02},
    {"paintMusic", &SoundManagerScript::paintMusic},
    {"charEditorMusic", &SoundManagerScript::charEditorMusic},
    {"videoBeginMusic", &SoundManagerScript::videoBeginMusic},
    {"gameOverSound", &SoundManagerScript::gameOverSound},
    {"levelWinSound", &SoundManagerScript::levelWinSound},
    {"powerUpSound", &SoundManagerScript::powerUpSound},
    {"coinPickup", &SoundManagerScript::coinPickup},
    {"colorCubePickup", &SoundManagerScript::colorCubePickup},
    {"videoBeginBossAppear", &SoundManagerScript::videoBeginBossAppear},
    {"videoBeginBossScream", &SoundManagerScript::videoBeginBossScream},
    {"bossLandingCamShakeSound", &SoundManagerScript::bossLandingCamShakeSound},
    {"bossLandingSuperCamShakeSound", &SoundManagerScript::bossLandingSuperCamShakeSound},
    {"newHighscoreSound", &SoundManagerScript::newHighscoreSound},
};

}  // namespace

void buildSoundManager(engine::World& world) {
    engine::GameObject& holder = world.createObject("SoundManager");
    SoundManagerScript& manager = holder.addComponent<SoundManagerScript>();
    manager.trackClips = gameSound;
    for (const SourceField& s : kSources) {
        engine::AudioSource& source = holder.createChild(s.name).addComponent<engine::AudioSource>();
        const bool music = isMusicTrack(s.name);
        if (!music) source.setClip(gameSound(s.name));
        source.setLoop(music);
        source.setVolume(music ? 0.0f : 1.0f);
        manager.*s.field = engine::Ref<engine::AudioSource>(&source);
    }
}

}  // namespace scene
