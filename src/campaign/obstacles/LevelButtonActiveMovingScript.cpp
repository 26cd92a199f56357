/*
 * Moves child 0 out with a tween and back with small steps in update, and keeps the two from
 * pulling at it together. moveChildBackToStart is the switch: the delayed MoveChildToStartPosition
 * turns it on, and arrival or a new MoveChildTowardsPlayer turns it off. The way out aims at a
 * local position, the way back at a world position.
 */
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace {

engine::GameObject* ChildZero(engine::GameObject& g) { return g.childCount() > 0 ? &g.child(0) : nullptr; }

}  // namespace

const engine::MethodTable<LevelButtonActiveMovingScript>& LevelButtonActiveMovingScript::methods() {
    static const engine::MethodTable<LevelButtonActiveMovingScript> t{
        {"MoveChildTowardsPlayer", &LevelButtonActiveMovingScript::MoveChildTowardsPlayer},
        {"MoveChildBackToStart", &LevelButtonActiveMovingScript::MoveChildBackToStart},
        {"MoveChildToStartPosition", &LevelButtonActiveMovingScript::MoveChildToStartPosition},
        {"MoveChildToEndPosition", &LevelButtonActiveMovingScript::MoveChildToEndPosition},
    };
    return t;
}

void LevelButtonActiveMovingScript::MoveChildTowardsPlayer() {
    // Cleared first, so update stops pulling the child back while the tween takes it out.
    moveChildBackToStart = false;
    // Back on the plate before its return began: the return is called off.
    cancelInvoke("MoveChildToStartPosition");
    engine::GameObject* child = ChildZero(gameObject());
    if (!child) return;
    // Ends a tween still running from an earlier landing, so only the new one drives the child.
    engine::Tween::kill(*child);
    engine::Tween::moveLocal(*child, localEndPosition, moveTimeTowardsPlayer);
}

void LevelButtonActiveMovingScript::MoveChildBackToStart() {
    // Stops the way out where it is, so the child rests there during the wait and no tween works
    // against update.
    if (engine::GameObject* child = ChildZero(gameObject())) engine::Tween::kill(*child);
    invoke("MoveChildToStartPosition", waitTillMoveTime);
}

void LevelButtonActiveMovingScript::MoveChildToStartPosition() { moveChildBackToStart = true; }

void LevelButtonActiveMovingScript::update() {
    if (!moveChildBackToStart) return;
    engine::GameObject* child = ChildZero(gameObject());
    if (!child) {
        moveChildBackToStart = false;
        return;
    }
    // The step is speed times frame time: at 2 units a second and a 0.02 s frame, 0.04 units.
    if (obstacles::MoveTowards(child->transform(), worldStartPosition, moveTimeBackToStart * engine::Time::deltaTime()))
        moveChildBackToStart = false;
}

void LevelButtonActiveMovingScript::MoveChildToEndPosition() {
    // Only starts the tween: a pending return is not cancelled and moveChildBackToStart is left
    // alone.
    if (engine::GameObject* child = ChildZero(gameObject()))
        engine::Tween::moveLocal(*child, localEndPosition, moveTimeTowardsPlayer);
}

std::string LevelButtonActiveMovingScript::Problem(const LevelButtonActiveMovingScript& plate) {
    return plate.gameObject().childCount() > 0 ? std::string() : "the plate has no child 0 to move";
}
