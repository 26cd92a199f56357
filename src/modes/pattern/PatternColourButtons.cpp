// The colour-button hand-over: the new board's eight colour flags go to the controller, which
// greys out the buttons the board does not need.
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGridScript.h"
#include "platform/core/Log.h"

#define CUBILOOM_COLOUR_BUTTONS(Name, g) \
    void LevelEndlessGeneratorScript::Name() { ColourButtons(g); }
CUBILOOM_COLOUR_BUTTONS(Get3_3ColorButtons, 1)
CUBILOOM_COLOUR_BUTTONS(Get3_5ColorButtons, 2)
CUBILOOM_COLOUR_BUTTONS(Get5_3ColorButtons, 3)
CUBILOOM_COLOUR_BUTTONS(Get3_7ColorButtons, 4)
CUBILOOM_COLOUR_BUTTONS(Get7_3ColorButtons, 5)
CUBILOOM_COLOUR_BUTTONS(Get5_5ColorButtons, 6)
CUBILOOM_COLOUR_BUTTONS(Get3_9ColorButtons, 7)
CUBILOOM_COLOUR_BUTTONS(Get9_3ColorButtons, 8)
CUBILOOM_COLOUR_BUTTONS(Get3_11ColorButtons, 9)
CUBILOOM_COLOUR_BUTTONS(Get5_7ColorButtons, 10)
CUBILOOM_COLOUR_BUTTONS(Get7_5ColorButtons, 11)
CUBILOOM_COLOUR_BUTTONS(Get5_9ColorButtons, 12)
CUBILOOM_COLOUR_BUTTONS(Get9_5ColorButtons, 13)
CUBILOOM_COLOUR_BUTTONS(Get7_7ColorButtons, 14)
CUBILOOM_COLOUR_BUTTONS(Get5_11ColorButtons, 15)
CUBILOOM_COLOUR_BUTTONS(Get7_9ColorButtons, 16)
CUBILOOM_COLOUR_BUTTONS(Get9_7ColorButtons, 17)
CUBILOOM_COLOUR_BUTTONS(Get7_11ColorButtons, 18)
CUBILOOM_COLOUR_BUTTONS(Get9_9ColorButtons, 19)
CUBILOOM_COLOUR_BUTTONS(Get9_11ColorButtons, 20)
#undef CUBILOOM_COLOUR_BUTTONS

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
