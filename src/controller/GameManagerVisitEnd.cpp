// The one end of every paint and character editor visit: nothing of the visit survives the
// reload but its files and stored keys.
#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"

using namespace ui_write;

void GameManager::PaintEditorGameOver() {
    SwitchPlayerMovementOff("PaintEditorGameOver");
    show(deathImage, true);
    if (SoundManagerScript::MusicOn()) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get())
            sound->FadeOutMusic(*this);
        else
            engine::Log::error("PaintEditorGameOver: the scene has no sound manager");
    }
    invoke("NewScene", 1.0f);
}
