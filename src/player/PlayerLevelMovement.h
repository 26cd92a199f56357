#pragma once
// The character's movement in campaign levels and in the No-Fail, Remember and All-Colors
// challenges: the hops of `PlayerMovement` (normal controls only), plus what the obstacles need:
// hops that leave a carrying object, slides while riding a moving ground, the booster's long
// jump, a timed move for boss steps and the snap onto a lift.
#include "controller/PlayerLevelMovementLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "player/HopInput.h"

class PlayerLevelMovement : public engine::Behaviour<PlayerLevelMovement, PlayerLevelMovementLink> {
public:
    static const engine::MethodTable<PlayerLevelMovement>& methods();

    // A hop, slide or timed move is under way.
    bool isJumping = false;
    // A booster jump is under way; no input is read meanwhile.
    bool isJumpBoosting = false;
    // Riding a moving ground: keys slide instead of hopping, swipes move nothing.
    bool isParentJumpingTrue = false;
    float jumpTime = 0.12f;
    float jumpTimeWithParent = 0.12f;
    float rotationTime = 0.0f;
    float resetIsJumpingTime = 0.02f;
    float jumpTimeOfBooster = 0.0f;
    engine::Vec2 fingerDownPosition;
    engine::Vec2 fingerUpPosition;
    // Whether the press under way began in the play area, seen by this component.
    HopInput::SwipeTrack swipeTrack;
    // Set when a hop leaves a carrying object; while set the lift snap does nothing.
    bool moveAwayFromParent = false;
    float minDistanceForSwipe = 100.0f;
    float boostTimer = 0.0f;

    void awake() override;
    void update() override;

    // True while a hop or a booster jump runs; the fall rule counts no fall then.
    bool IsPlayerJumping() const { return isJumpBoosting || isJumping; }

    void JumpLeft() override { Hop(HopDirection::Left); }
    void JumpRight() { Hop(HopDirection::Right); }
    void JumpForwards() override { Hop(HopDirection::Forwards); }
    void JumpBackwards() { Hop(HopDirection::Backwards); }
    void JumpLocalLeft() { Slide(HopDirection::Left); }
    void JumpLocalRight() { Slide(HopDirection::Right); }
    void JumpLocalForwards() { Slide(HopDirection::Forwards); }
    void JumpLocalBackwards() { Slide(HopDirection::Backwards); }

    // The booster's jump: `direction` 1 forwards, 2 right, 3 backwards, anything else left;
    // `numberOfFields` cells from the booster's own x and z, over `jumpSpeed` seconds.
    void JumpBooster(int direction, float numberOfFields, float jumpSpeed, float boosterPosX, float boosterPosZ);
    // Moves to `position`'s x and z at the character's own height over `localjumpTime` seconds.
    void MoveToPosition(engine::Vec3 position, float localjumpTime) override;
    // Pulls the character onto a lift's x and z at once (called before it becomes the lift's
    // child), ending any hop where it stands.
    void MoveToFullPositionAfterGettingChilded(engine::Vec3 parentPos);

    void ResetJump();
    // Ends a hop's jump where it stands: a teleport puts the character elsewhere mid-hop, and the
    // jump would carry it on from the old place.
    void StopHop() { hop_.kill(); }

    void GetInput();
    void GetSwipeInput();
    void DetectSwipe();
    bool SwipeDistanceCheckMet() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;

private:
    engine::TweenHandle hop_;
    void Hop(HopDirection d);
    void Slide(HopDirection d);
    void Move(HopDirection d);
};
