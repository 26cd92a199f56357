/*
 * Takes a path cube from the character's first contact to its removal. onTriggerEnter starts two
 * independent timers, one for MoveCube and one for DestroyYourself, so the slide does not trigger
 * the removal.
 */
#include "modes/snake/SnakeCubeScripts.h"

#include "modes/snake/LevelSnakeGeneratorScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

// invoke uses these names as strings, so a renamed entry needs the same change in onTriggerEnter.
const engine::MethodTable<SnakeCubeScripts>& SnakeCubeScripts::methods() {
    static const engine::MethodTable<SnakeCubeScripts> t{
        {"MoveCube", &SnakeCubeScripts::MoveCube},
        {"DestroyYourself", &SnakeCubeScripts::DestroyYourself},
    };
    return t;
}

void SnakeCubeScripts::onTriggerEnter(engine::Collider& other) {
    if (touched || other.gameObject().tag() != "Player") return;
    touched = true;
    // The slide time is the one the generator holds now; a later round's shorter time does not
    // reach a cube already touched.
    const LevelSnakeGeneratorScript* generator = LevelSnakeGeneratorScript::instance.get();
    if (!generator)
        engine::Log::once("snake cube without generator",
                          "SnakeCubeScripts: no LevelSnakeGeneratorScript; the cube slides after 4 s");
    // With 4 s the slide ends at 6 s, just as the removal falls due; a longer wait would cut the
    // slide short. With 1.5 s it ends at 3.5 s.
    invoke("MoveCube", generator ? generator->moveCubeAwayTime : LevelSnakeGeneratorScript::kStartSlideTime);
    invoke("DestroyYourself", kRemoveAfter);
}

void SnakeCubeScripts::MoveCube() {
    const float z = gameObject().transform().localPosition().z;
    engine::Tween::moveLocalZ(gameObject(), z - kSlideDistance, kSlideTime);
}

void SnakeCubeScripts::DestroyYourself() { engine::destroy(gameObject()); }
