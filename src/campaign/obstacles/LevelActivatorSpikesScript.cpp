/*
 * Swaps the heights of two children by flipping one flag and tweening both from its new value:
 * from true, child 0 goes to -1 and child 1 to 0. With fewer than two children the flag stays as
 * it is.
 */
#include "campaign/obstacles/LevelActivatorSpikesScript.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void LevelActivatorSpikesScript::MoveChildren() {
    if (gameObject().childCount() < 2) return;
    Child0IsUpNow = !Child0IsUpNow;
    engine::Tween::moveLocalY(gameObject().child(0), Child0IsUpNow ? 0.0f : -1.0f, kSwapTime);
    engine::Tween::moveLocalY(gameObject().child(1), Child0IsUpNow ? -1.0f : 0.0f, kSwapTime);
}

std::string LevelActivatorSpikesScript::Problem(const LevelActivatorSpikesScript& s) {
    return s.gameObject().childCount() >= 2 ? std::string() : "the spikes need children 0 and 1 to swap";
}
