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
    HopInput::readTouches(fingerUpPosition, fingerDownPosition, swipeTrack, [this] { DetectSwipe(); });
}

void ChallengeSwappedPlayerMovement::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) return;
    Hop(HopInput::opposite(HopInput::swipeDirection(fingerUpPosition, fingerDownPosition)));
    fingerUpPosition = fingerDownPosition;
}

bool ChallengeSwappedPlayerMovement::SwipeDistanceCheckMet() const {
    return HopInput::distanceMet(fingerUpPosition, fingerDownPosition, minDistanceForSwipe);
}

float ChallengeSwappedPlayerMovement::VerticalMovementDistance() const {
    return HopInput::verticalDistance(fingerUpPosition, fingerDownPosition);
}

float ChallengeSwappedPlayerMovement::HorizontalMovementDistance() const {
    return HopInput::horizontalDistance(fingerUpPosition, fingerDownPosition);
}

void ChallengeSwappedPlayerMovement::Hop(HopDirection d) {
    if (isJumping) return;
    const engine::Vec3 target = transform().position() + HopInput::step(d);
    HopInput::turnAndJump(gameObject(), d, target, 0.5f, rotationTime, jumpTime);
    isJumping = true;
    invoke("ResetJump", jumpTime + resetIsJumpingTime);
}

void ChallengeSwappedPlayerMovement::ResetJump() { isJumping = false; }
