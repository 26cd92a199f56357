#include "player/PlayerLevelMovement.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<PlayerLevelMovement>& PlayerLevelMovement::methods() {
    static const engine::MethodTable<PlayerLevelMovement> t{
        {"ResetJump", &PlayerLevelMovement::ResetJump},         {"JumpLeft", &PlayerLevelMovement::JumpLeft},
        {"JumpRight", &PlayerLevelMovement::JumpRight},         {"JumpForwards", &PlayerLevelMovement::JumpForwards},
        {"JumpBackwards", &PlayerLevelMovement::JumpBackwards},
    };
    return t;
}

void PlayerLevelMovement::awake() {
    jumpTime = 0.12f;
    jumpTimeWithParent = 0.12f;
    rotationTime = 0.0f;
    resetIsJumpingTime = 0.02f;
    moveAwayFromParent = false;
    isJumpBoosting = false;
    isParentJumpingTrue = false;
}

void PlayerLevelMovement::update() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->isGameStarted && !isJumpBoosting) {
        GetInput();
        GetSwipeInput();
    }
    // The booster clock runs whether or not a mode is running.
    if (isJumpBoosting) {
        boostTimer += engine::Time::deltaTime();
        if (boostTimer > jumpTimeOfBooster) {
            boostTimer = 0.0f;
            isJumpBoosting = false;
            // The jump has landed: the speed gravity lent the body while the tween carried it is
            // no fall (a long jump would otherwise trip the fall rule the moment it ends).
            if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setVelocity({});
        }
    }
}

void PlayerLevelMovement::GetInput() {
    if (isJumping) return;
    if (auto d = HopInput::keyPressed()) Move(*d);
}

void PlayerLevelMovement::GetSwipeInput() {
    HopInput::readTouches(fingerUpPosition, fingerDownPosition, swipeTrack, [this] { DetectSwipe(); });
}

void PlayerLevelMovement::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) return;
    // While riding, a swipe moves nothing, but it is still taken.
    if (!isParentJumpingTrue) Hop(HopInput::swipeDirection(fingerUpPosition, fingerDownPosition));
    fingerUpPosition = fingerDownPosition;
}

bool PlayerLevelMovement::SwipeDistanceCheckMet() const {
    return HopInput::distanceMet(fingerUpPosition, fingerDownPosition, minDistanceForSwipe);
}

float PlayerLevelMovement::VerticalMovementDistance() const {
    return HopInput::verticalDistance(fingerUpPosition, fingerDownPosition);
}

float PlayerLevelMovement::HorizontalMovementDistance() const {
    return HopInput::horizontalDistance(fingerUpPosition, fingerDownPosition);
}

void PlayerLevelMovement::Move(HopDirection d) {
    if (isParentJumpingTrue)
        Slide(d);
    else
        Hop(d);
}

void PlayerLevelMovement::Hop(HopDirection d) {
    if (isJumping) return;
    const engine::Vec3 target = transform().position() + HopInput::step(d);
    hop_ = HopInput::turnAndJump(gameObject(), d, target, 0.5f, rotationTime, jumpTime);
    isJumping = true;
    invoke("ResetJump", jumpTime + resetIsJumpingTime);
    // Hopping off a carrying object: the jump, aimed at a world point, carries the character on.
    if (gameObject().parent()) {
        moveAwayFromParent = true;
        gameObject().setParent(nullptr, true);
    }
}

void PlayerLevelMovement::Slide(HopDirection d) {
    if (isJumping) return;
    HopInput::turn(gameObject(), d, rotationTime);
    // One world coordinate only; the others follow the moving ground the character rides.
    const engine::Vec3 p = transform().position();
    switch (d) {
        case HopDirection::Left: engine::Tween::moveX(gameObject(), p.x - 1, jumpTimeWithParent); break;
        case HopDirection::Right: engine::Tween::moveX(gameObject(), p.x + 1, jumpTimeWithParent); break;
        case HopDirection::Forwards: engine::Tween::moveZ(gameObject(), p.z + 1, jumpTimeWithParent); break;
        case HopDirection::Backwards: engine::Tween::moveZ(gameObject(), p.z - 1, jumpTimeWithParent); break;
    }
    isJumping = true;
    invoke("ResetJump", jumpTimeWithParent + resetIsJumpingTime);
}

void PlayerLevelMovement::JumpBooster(int direction, float numberOfFields, float jumpSpeed, float boosterPosX,
                                      float boosterPosZ) {
    const float y = transform().position().y;
    HopDirection d = HopDirection::Left;
    engine::Vec3 target{boosterPosX - numberOfFields, y, boosterPosZ};
    switch (direction) {
        case 1:
            d = HopDirection::Forwards;
            target = {boosterPosX, y, boosterPosZ + numberOfFields};
            break;
        case 2:
            d = HopDirection::Right;
            target = {boosterPosX + numberOfFields, y, boosterPosZ};
            break;
        case 3:
            d = HopDirection::Backwards;
            target = {boosterPosX, y, boosterPosZ - numberOfFields};
            break;
        default: break;
    }
    HopInput::turnAndJump(gameObject(), d, target, 5.0f, rotationTime, jumpSpeed);
    isJumpBoosting = true;
    boostTimer = 0.0f;
    jumpTimeOfBooster = jumpSpeed;
}

void PlayerLevelMovement::MoveToPosition(engine::Vec3 position, float localjumpTime) {
    const float y = transform().position().y;
    engine::Tween::move(gameObject(), {position.x, y, position.z}, localjumpTime);
    isJumping = true;
    invoke("ResetJump", resetIsJumpingTime + localjumpTime);
}

void PlayerLevelMovement::MoveToFullPositionAfterGettingChilded(engine::Vec3 parentPos) {
    if (moveAwayFromParent) return;
    const engine::Vec3 local = transform().localPosition();
    if (local.x == 0.0f && local.z == 0.0f) return;
    // A hop still in the air ends where it is; its scheduled ResetJump still runs.
    engine::Tween::kill(gameObject());
    engine::Tween::move(gameObject(), {parentPos.x, local.y, parentPos.z}, 0.01f);
}

void PlayerLevelMovement::ResetJump() {
    isJumping = false;
    // Once a hop that left a carrying object is over and the character stands free, the next
    // lift may snap it again.
    if (moveAwayFromParent && !gameObject().parent()) moveAwayFromParent = false;
}
