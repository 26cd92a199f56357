/*
 * Turns each key press or swipe into a hop the opposite way, once the game has started. The
 * reversal happens where input is read, so the `Jump...` calls, which go straight to `Hop`, move
 * in the direction they name. `Hop` refuses to start while `isJumping` is set.
 */
#include "player/ChallengeSwappedPlayerMovement.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"

const engine::MethodTable<ChallengeSwappedPlayerMovement>& ChallengeSwappedPlayerMovement::methods() {
    static const engine::MethodTable<ChallengeSwappedPlayerMovement> t{
        {"ResetJump", &ChallengeSwappedPlayerMovement::ResetJump},
    };
    return t;
}

void ChallengeSwappedPlayerMovement::awake() {
    jumpTime = 0.13f;
    rotationTime = 0.0f;
    resetIsJumpingTime = 0.15f;
}

void ChallengeSwappedPlayerMovement::update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->isGameStarted) return;
    GetInput();
    GetSwipeInput();
}

void ChallengeSwappedPlayerMovement::GetInput() {
    if (isJumping) return;
    if (auto d = HopInput::keyPressed()) Hop(HopInput::opposite(*d));
}

void ChallengeSwappedPlayerMovement::GetSwipeInput() {
    ReadTouches([this] { DetectSwipe(); });
}

void ChallengeSwappedPlayerMovement::DetectSwipe() {
    if (auto d = TakeSwipe()) Hop(HopInput::opposite(*d));
}

void ChallengeSwappedPlayerMovement::Hop(HopDirection d) {
    if (isJumping) return;
    const engine::Vec3 target = transform().position() + HopInput::step(d);
    HopInput::turnAndJump(gameObject(), d, target, 0.5f, rotationTime, jumpTime);
    isJumping = true;
    // The lock lasts 0.13 + 0.15 = 0.28 s, longer than the jump itself. The target is counted from
    // the current position, so a hop begun in mid-air would aim from the wrong place.
    invoke("ResetJump", jumpTime + resetIsJumpingTime);
}

void ChallengeSwappedPlayerMovement::ResetJump() { isJumping = false; }
