#pragma once
// A hop movement whose controls are always reversed on both axes, with slower hops than
// `PlayerMovement`. Nothing else refers to it; it acts wherever a scene object carries it.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "player/HopInput.h"

class ChallengeSwappedPlayerMovement : public engine::Behaviour<ChallengeSwappedPlayerMovement> {
public:
    static const engine::MethodTable<ChallengeSwappedPlayerMovement>& methods();

    bool isJumping = false;
    float jumpTime = 0.13f;
    float rotationTime = 0.0f;
    float resetIsJumpingTime = 0.15f;
    engine::Vec2 fingerDownPosition;
    engine::Vec2 fingerUpPosition;
    // Whether the press under way began in the play area, seen by this component.
    HopInput::SwipeTrack swipeTrack;
    float minDistanceForSwipe = 100.0f;

    void awake() override;
    void update() override;

    void GetInput();
    void GetSwipeInput();
    void DetectSwipe();
    bool SwipeDistanceCheckMet() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;

    void JumpLeft() { Hop(HopDirection::Left); }
    void JumpRight() { Hop(HopDirection::Right); }
    void JumpForwards() { Hop(HopDirection::Forwards); }
    void JumpBackwards() { Hop(HopDirection::Backwards); }
    void ResetJump();

private:
    void Hop(HopDirection d);
};
