/*
 * Sets up one fixed canvas and moves its painting to and from its file. Waking registers the
 * builder in its row's slot and spawns the character, starting lays out the cells, and saving and
 * loading join the cell handling of PaintCanvasGenerator to the file access of PaintFiles. Each of
 * these steps first looks up `side` and does nothing when no row has it.
 */
#include "paint/LevelPaintFixedGenerator.h"

#include <string>

#include "platform/core/Log.h"

std::array<engine::Singleton<LevelPaintFixedGenerator>, FixedCanvases::kCount>& LevelPaintFixedGenerator::Instances() {
    static std::array<engine::Singleton<LevelPaintFixedGenerator>, FixedCanvases::kCount> instances;
    return instances;
}

// Slots follow the order of the table: side 30 is row 2 and so slot 2. An unknown side gives null.
LevelPaintFixedGenerator* LevelPaintFixedGenerator::InstanceOf(int side) {
    const FixedCanvas* row = FixedCanvases::OfSide(side);
    return row ? Instances()[static_cast<size_t>(FixedCanvases::IndexOf(*row))].get() : nullptr;
}

const engine::GeneratedMethods<LevelPaintFixedGenerator>& LevelPaintFixedGenerator::generatedMethods() {
    static const engine::GeneratedMethods<LevelPaintFixedGenerator> t = [] {
        engine::GeneratedMethods<LevelPaintFixedGenerator> rows;
        for (const FixedCanvas& row : FixedCanvases::Rows()) {
            rows.push_back({std::string(row.saveHandler), [&row](LevelPaintFixedGenerator& b) { b.Named(row, true); }});
            rows.push_back(
                {std::string(row.loadHandler), [&row](LevelPaintFixedGenerator& b) { b.Named(row, false); }});
        }
        return rows;
    }();
    return t;
}

const FixedCanvas* LevelPaintFixedGenerator::Row() const {
    const FixedCanvas* row = FixedCanvases::OfSide(side);
    if (!row)
        engine::Log::once("paint builder side/" + std::to_string(side),
                          "paint: no fixed canvas has the side " + std::to_string(side));
    return row;
}

void LevelPaintFixedGenerator::awake() {
    const FixedCanvas* row = Row();
    if (!row) return;
    Instances()[static_cast<size_t>(FixedCanvases::IndexOf(*row))].claim(this);
    SpawnPaintCharacter(std::string(row->builderClass));
}

void LevelPaintFixedGenerator::start() {
    // Without a matching row no cells are made, even though `side` itself would be a usable size.
    if (Row()) CreatePattern(side, side);
}

bool LevelPaintFixedGenerator::SaveCanvas() {
    const FixedCanvas* row = Row();
    // The && stops before SavedContent when there is no row, so the cells are not gathered for
    // nothing.
    return row && PaintFiles::SaveCanvas(row->file(), SavedContent());
}

bool LevelPaintFixedGenerator::LoadCanvas() {
    const FixedCanvas* row = Row();
    if (!row) return false;
    auto saved = PaintFiles::LoadCanvas(row->file());
    if (!saved) return false;
    // The file has been read by now, so a failed read returns before any cell is touched.
    ApplySaved(*saved);
    return true;
}

void LevelPaintFixedGenerator::Named(const FixedCanvas& row, bool save) {
    // The handler of the 20 x 20 canvas called on the 40 x 40 builder logs an error and leaves
    // both the file and the cells alone.
    if (row.side != side) {
        engine::Log::error(std::string(save ? row.saveHandler : row.loadHandler) + ": this builder is the " +
                           std::to_string(side) + " x " + std::to_string(side) + " canvas's");
        return;
    }
    if (save)
        SaveCanvas();
    else
        LoadCanvas();
}
