#pragma once
// The character's hop movement in Pattern, Snake, the Swapped challenge and the paint canvases:
// keys (A, D, S, W) and swipes turn the character to one of the four board directions and jump it
// one cell. Input is read only while a mode runs (`isGameStarted`) and the component is on.
#include "controller/PlayerMovementLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "player/HopInput.h"
#include "player/HopSwipe.h"

// The swipe's points and readers (`fingerDownPosition`, `SwipeDistanceCheckMet` ...) come from `HopSwipe`.
class PlayerMovement : public engine::Behaviour<PlayerMovement, PlayerMovementLink>, public HopSwipe {
public:
    static const engine::MethodTable<PlayerMovement>& methods();

    // A hop is under way; read by the fall rule.
    bool isJumping = false;
    // Keys and swipes move the opposite way on the same axis (the Swapped challenge).
    bool isSwappedControllsActive = false;
    float jumpTime = 0.12f;
    float rotationTime = 0.0f;
    // How much longer than the jump `isJumping` stays set.
    float resetIsJumpingTime = 0.02f;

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
    // A direction chosen by a key or a swipe, after the controls are swapped or not.
    HopDirection Controlled(HopDirection d) const;
    void Hop(HopDirection d);
};
