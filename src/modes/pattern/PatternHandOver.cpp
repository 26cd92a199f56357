// The hand-over from board to board: the old board slides out, the camera restarts its Pattern
// poses and the character jumps onto the new board's start cell; 1.8 s later the old board is
// destroyed, 4 s later the character's fall shield is dropped.
#include <string>

#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGridScript.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"

void LevelEndlessGeneratorScript::HandOverJump(int g) {
    const SizeStep& step = StepOfSize(g);
    if (engine::GameObject* old = BoardInSlot(3 - step.slot)) {
        if (step.oldAxis == 'x')
            engine::Tween::moveLocalX(*old, step.oldTarget, kOldBoardMoveTime);
        else
            engine::Tween::moveLocalZ(*old, step.oldTarget, kOldBoardMoveTime);
    }
    if (CameraFollowScript* camera = CameraFollowScript::instance.get()) camera->SetPatternCameraStuffBack();

    engine::GameObject* character = localPlayer.get();
    PatternGridScript* grid = GridInSlot(step.slot, step.gridRow);
    if (!character || !grid) {
        engine::Log::error(std::string("LevelEndlessGeneratorScript: ") + std::string(step.jump) + " finds no " +
                           (character ? "builder on the new board" : "character") + "; nobody jumps");
        return;
    }
    if (auto* box = character->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    const engine::Vec3 start = grid->startPositionOfPlayer;
    const engine::Vec3 landing{start.x, start.y + playerJumpYExtra, start.z};
    engine::Tween::jump(*character, landing, 1.0f, 1, jumpDuration);

    if (PlayerInteraction* interaction = PlayerInteraction::instance.get()) {
        interaction->SetToStartColor();
        interaction->endlessJumpingBackToStart = true;
    }
    invoke("EnableCollider", kOldBoardMoveTime);
    // A reset still pending from an earlier hand-over would drop the shield in mid-jump.
    cancelInvoke("EndlessJumpBackToStartReset");
    invoke("EndlessJumpBackToStartReset", kShieldTime);
}

void LevelEndlessGeneratorScript::EnableCollider() {
    if (engine::GameObject* character = localPlayer.get())
        if (auto* box = character->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    // Odd steps place their board in slot 1, so the board being left is in the other slot.
    if (engine::GameObject* old = BoardInSlot(patternNumber % 2 != 0 ? 2 : 1)) gameObject().world()->destroy(*old);
}

void LevelEndlessGeneratorScript::EndlessJumpBackToStartReset() {
    if (PlayerInteraction* interaction = PlayerInteraction::instance.get())
        interaction->endlessJumpingBackToStart = false;
}
