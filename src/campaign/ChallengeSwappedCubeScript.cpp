/*
 * Turns the character's first contact with a cube into two delayed calls, one that tweens the cube
 * away and a later one that destroys it. The slide delay is read from the registered generator at
 * the moment of touch.
 */
#include "campaign/ChallengeSwappedCubeScript.h"

#include "campaign/ChallengeSwappedGeneratorScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<ChallengeSwappedCubeScript>& ChallengeSwappedCubeScript::methods() {
    static const engine::MethodTable<ChallengeSwappedCubeScript> t{
        {"MoveCube", &ChallengeSwappedCubeScript::MoveCube},
        {"DestroyYourself", &ChallengeSwappedCubeScript::DestroyYourself},
    };
    return t;
}

void ChallengeSwappedCubeScript::onTriggerEnter(engine::Collider& other) {
    // The latch keeps a second entry from queuing another slide and removal.
    if (touched || other.gameObject().tag() != "Player") return;
    touched = true;
    const ChallengeSwappedGeneratorScript* generator = ChallengeSwappedGeneratorScript::instance.get();
    if (!generator)
        engine::Log::once("swapped cube without generator",
                          "ChallengeSwappedCubeScript: no ChallengeSwappedGeneratorScript; the cube slides after 3 s");
    // With a 3 s delay the slide ends at 3 + 2 = 5 s, before the removal at 6 s; a delay above 4 s
    // would cut it off.
    invoke("MoveCube", generator ? generator->moveCubeAwayTime : kFallbackSlideDelay);
    invoke("DestroyYourself", kRemoveAfter);
}

void ChallengeSwappedCubeScript::MoveCube() {
    engine::Tween::moveLocalZ(gameObject(), gameObject().transform().position().z - kSlideDistance, kSlideSeconds);
}

void ChallengeSwappedCubeScript::DestroyYourself() { engine::destroy(gameObject()); }
