/*
 * Connects the big canvas to its memory spaces. A save gathers the present cells with
 * SavedContent, and a load hands the record to ApplySaved. The button methods are generated from
 * the MemorySpaces table, each bound to its own row, so one builder serves all the spaces.
 */
#include "paint/LevelPaintX_XGenerator.h"

#include "controller/UiWrite.h"
#include "paint/PaintScreens.h"
#include "platform/core/World.h"

engine::Singleton<LevelPaintX_XGenerator> LevelPaintX_XGenerator::instance;

const engine::GeneratedMethods<LevelPaintX_XGenerator>& LevelPaintX_XGenerator::generatedMethods() {
    static const engine::GeneratedMethods<LevelPaintX_XGenerator> t = [] {
        engine::GeneratedMethods<LevelPaintX_XGenerator> rows;
        for (const MemorySpace& space : MemorySpaces::Rows()) {
            rows.push_back({space.saveHandler, [&space](LevelPaintX_XGenerator& b) { b.SaveSpace(space); }});
            rows.push_back({space.loadHandler, [&space](LevelPaintX_XGenerator& b) { b.LoadSpace(space); }});
        }
        return rows;
    }();
    return t;
}

void LevelPaintX_XGenerator::awake() {
    instance.claim(this);
    SpawnPaintCharacter("LevelPaintX_XGenerator");
}

void LevelPaintX_XGenerator::start() {
    if (auto* screens = gameObject().world()->findComponent<PaintScreens>())
        ui_write::show(screens->paintYesExitAndSaveButton, false);
}

bool LevelPaintX_XGenerator::SaveSpace(const MemorySpace& space) {
    return PaintFiles::SaveCanvas(space.file(), SavedContent());
}

bool LevelPaintX_XGenerator::LoadSpace(const MemorySpace& space) {
    auto saved = PaintFiles::LoadCanvas(space.file());
    if (!saved) return false;
    // Passing false keeps the cells and raster lines already present and adds the saved ones to
    // them. The stored width and height still become those of the record.
    ApplySaved(*saved, false);
    return true;
}
