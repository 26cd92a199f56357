#pragma once
// A cube of a Swapped path. The character's first touch sets off its slide: after the
// generator's `moveCubeAwayTime` (3 s easy, 2 s middle) it slides 15 away along z over 2 s,
// taking its support with it, and 6 s after the touch it is gone. Its colour is judged by the
// landing rule, as on any cube.
#include "platform/core/Behaviour.h"

class ChallengeSwappedCubeScript : public engine::Behaviour<ChallengeSwappedCubeScript> {
public:
    static const engine::MethodTable<ChallengeSwappedCubeScript>& methods();

    static constexpr float kSlideSeconds = 2.0f;
    static constexpr float kSlideDistance = 15.0f;
    static constexpr float kRemoveAfter = 6.0f;
    static constexpr float kFallbackSlideDelay = 3.0f;

    bool touched = false;

    void onTriggerEnter(engine::Collider& other) override;
    // The slide: a local move along z to the cube's world z less 15. The Swapped paths keep
    // every cube's parents at z = 0 without rotation, so local and world z agree.
    void MoveCube();
    void DestroyYourself();
};
