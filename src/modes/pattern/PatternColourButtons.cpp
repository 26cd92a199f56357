// The colour-button hand-over: the new board's eight colour flags go to the controller, which
// greys out the buttons the board does not need.
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGridScript.h"
#include "platform/core/Log.h"

void LevelEndlessGeneratorScript::ColourButtons(int g) {
    const SizeStep& step = StepOfSize(g);
    GameManager* gm = GameManager::instance.get();
    PatternGridScript* grid = GridInSlot(step.slot, step.gridRow);
    if (!gm || !grid) {
        engine::Log::error("LevelEndlessGeneratorScript: no board or controller for the colour buttons of row " +
                           std::to_string(g));
        return;
    }
    for (const GameColourRow& row : kGameColourTable) gm->ColourButtonActive(row.colour) = grid->ColourFlag(row.colour);
    gm->SetPatternButtonsToGrey();
}
