#pragma once
// A hop movement whose controls are always reversed on both axes, with slower hops than
// `PlayerMovement`. Nothing else refers to it; it acts wherever a scene object carries it.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "player/HopInput.h"
#include "player/HopSwipe.h"

// The swipe's points and readers (`fingerDownPosition`, `SwipeDistanceCheckMet` ...) come from `HopSwipe`.
class ChallengeSwappedPlayerMovement : public engine::Behaviour<ChallengeSwappedPlayerMovement>, public HopSwipe {
public:
    static const engine::MethodTable<ChallengeSwappedPlayerMovement>& methods();

    bool isJumping = false;
    float jumpTime = 0.13f;
    float rotationTime = 0.0f;
    float resetIsJumpingTime = 0.15f;

    void awake() override;
    void update() override;

    void GetInput();
    void GetSwipeInput();
    void DetectSwipe();

    void JumpLeft() { Hop(HopDirection::Left); }
    void JumpRight() { Hop(HopDirection::Right); }
    void JumpForwards() { Hop(HopDirection::Forwards); }
    void JumpBackwards() { Hop(HopDirection::Backwards); }
    void ResetJump();

private:
    void Hop(HopDirection d);
};
