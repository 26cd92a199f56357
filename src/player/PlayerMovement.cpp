/*
 * Each update polls the keys first and then the touches, and both paths pass their direction
 * through Controlled before Hop. The Jump methods call Hop directly, so JumpLeft still goes left
 * while the controls are swapped. Hop sets isJumping, which blocks further hops until the delayed
 * ResetJump clears it.
 */
#include "player/PlayerMovement.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"

const engine::MethodTable<PlayerMovement>& PlayerMovement::methods() {
    static const engine::MethodTable<PlayerMovement> t{
        {"ResetJump", &PlayerMovement::ResetJump},         {"JumpLeft", &PlayerMovement::JumpLeft},
        {"JumpRight", &PlayerMovement::JumpRight},         {"JumpForwards", &PlayerMovement::JumpForwards},
        {"JumpBackwards", &PlayerMovement::JumpBackwards},
    };
    return t;
}

void PlayerMovement::awake() {
    jumpTime = 0.12f;
    rotationTime = 0.0f;
    resetIsJumpingTime = 0.02f;
    isSwappedControllsActive = false;
}

void PlayerMovement::update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->isGameStarted) return;
    GetInput();
    GetSwipeInput();
}

HopDirection PlayerMovement::Controlled(HopDirection d) const {
    return isSwappedControllsActive ? HopInput::opposite(d) : d;
}

void PlayerMovement::GetInput() {
    if (isJumping) return;  // keys that do not count are dropped, not queued
    if (auto d = HopInput::keyPressed()) Hop(Controlled(*d));
}

void PlayerMovement::GetSwipeInput() {
    ReadTouches([this] { DetectSwipe(); });
}

void PlayerMovement::DetectSwipe() {
    if (auto d = TakeSwipe()) Hop(Controlled(*d));
}

void PlayerMovement::Hop(HopDirection d) {
    // Swipes and the Jump methods arrive here without GetInput's check, so this guard keeps a key
    // and a swipe in the same frame from starting two hops.
    if (isJumping) return;
    // From wherever the character stands, fractions included: a hop never snaps to the grid.
    const engine::Vec3 target = transform().position() + HopInput::step(d);
    HopInput::turnAndJump(gameObject(), d, target, 0.5f, rotationTime, jumpTime);
    isJumping = true;
    // Called by name, so the string must match the entry in methods(). With awake's values the
    // flag clears after 0.12 + 0.02 = 0.14 s.
    invoke("ResetJump", jumpTime + resetIsJumpingTime);
}

void PlayerMovement::ResetJump() { isJumping = false; }
