/*
 * Switches the colour buttons on the character's first landing and then takes the ground away.
 * onCollisionEnter does the switch at once and leaves the slide and the removal to two timers.
 * Distance and duration of the slide come from SnakeCubeScripts, so a change there alters both.
 */
#include "modes/snake/SzenarioChangeGroundScript.h"

#include "controller/GameManager.h"
#include "modes/snake/LevelSnakeGeneratorScript.h"
#include "modes/snake/SnakeCubeScripts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<SzenarioChangeGroundScript>& SzenarioChangeGroundScript::methods() {
    static const engine::MethodTable<SzenarioChangeGroundScript> t{
        {"MoveCube", &SzenarioChangeGroundScript::MoveCube},
        {"DestroyYourself", &SzenarioChangeGroundScript::DestroyYourself},
    };
    return t;
}

void SzenarioChangeGroundScript::onCollisionEnter(const engine::Collision& c) {
    if (touched || !c.collider || c.gameObject().tag() != "Player") return;
    touched = true;
    GameManager* gm = GameManager::instance.get();
    const LevelSnakeGeneratorScript* generator = LevelSnakeGeneratorScript::instance.get();
    // A scenario of its own needs no generator. The generator is read only when szenario is 0, and
    // this test has then made sure it exists.
    if (gm && (szenario > 0 || generator))
        gm->SetSzenarioButtons(szenario > 0 ? szenario : generator->currentSzenario);
    else
        engine::Log::once("scenario ground alone",
                          "SzenarioChangeGroundScript: no GameManager or LevelSnakeGeneratorScript; the colour "
                          "buttons stay as they are");
    // The timers start even if the buttons could not be set. The slide runs from 6 s to 8 s, so
    // the removal falls due as it ends.
    invoke("MoveCube", kSlideAfter);
    invoke("DestroyYourself", kRemoveAfter);
}

void SzenarioChangeGroundScript::MoveCube() {
    const float z = gameObject().transform().localPosition().z;
    engine::Tween::moveLocalZ(gameObject(), z - SnakeCubeScripts::kSlideDistance, SnakeCubeScripts::kSlideTime);
}

void SzenarioChangeGroundScript::DestroyYourself() { engine::destroy(gameObject()); }
