#pragma once
// The builder of the big canvas, whose size the player chooses (1 to 100 cells each way). It
// spawns the character when it wakes and makes no canvas of its own accord: the size dialog
// calls `CreatePattern`, or a load rebuilds the painting of a memory space. Each of the ten
// memory spaces has its save and load operation (`SavePaintX_X_01Button_isClicked`,
// `LoadPaintX_X_01Button_isClicked` ...), rows of `generatedMethods()`.
#include "paint/MemorySpaces.h"
#include "paint/PaintCanvasGenerator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Singleton.h"

class LevelPaintX_XGenerator : public engine::Behaviour<LevelPaintX_XGenerator, PaintCanvasGenerator> {
public:
    static const engine::GeneratedMethods<LevelPaintX_XGenerator>& generatedMethods();
    static engine::Singleton<LevelPaintX_XGenerator> instance;

    void awake() override;
    // While no canvas exists the exit question offers no save.
    void start() override;

    // Writes the canvas to the space's file; false when the file was left as it was.
    bool SaveSpace(const MemorySpace& space);
    // Adds the painting saved in the space's file; false, with nothing changed, when it holds none.
    bool LoadSpace(const MemorySpace& space);
};
