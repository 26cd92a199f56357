/*
 * Collects the cells that a picture's template already holds and copies their colours to and from
 * the picture's save record. On waking, the builder registers itself, spawns the character and
 * fills `cubes`; saving and loading then walk that list, where entry i stands for record row i.
 * The order of the template's children is therefore part of the file format. The button methods
 * reach both operations through Named, which turns away a row that is not the builder's own.
 */
#include "paint/LevelPaintColorByNumberGenerator.h"

#include <algorithm>
#include <string>

#include "controller/CameraRigLink.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PaintCellLink.h"

std::array<engine::Singleton<LevelPaintColorByNumberGenerator>, ColorByNumberPictures::kCount>&
LevelPaintColorByNumberGenerator::Instances() {
    static std::array<engine::Singleton<LevelPaintColorByNumberGenerator>, ColorByNumberPictures::kCount> instances;
    return instances;
}

// The table is asked first so that the index stays in range: picture 7 reads slot 6, while 0 or 8
// returns null before the array is touched.
LevelPaintColorByNumberGenerator* LevelPaintColorByNumberGenerator::InstanceOf(int picture) {
    if (!ColorByNumberPictures::Of(picture)) return nullptr;
    return Instances()[static_cast<size_t>(picture - 1)].get();
}

const engine::GeneratedMethods<LevelPaintColorByNumberGenerator>& LevelPaintColorByNumberGenerator::generatedMethods() {
    static const engine::GeneratedMethods<LevelPaintColorByNumberGenerator> t = [] {
        engine::GeneratedMethods<LevelPaintColorByNumberGenerator> rows;
        for (const ColorByNumberPicture& row : ColorByNumberPictures::Rows()) {
            // The lambda holds a reference to the row, not a copy, so the table behind Rows() has
            // to outlive this static list.
            rows.push_back({PaintScreens::SaveHandlerName(row.file()),
                            [&row](LevelPaintColorByNumberGenerator& b) { b.Named(row, true); }});
            rows.push_back({row.loadHandler(), [&row](LevelPaintColorByNumberGenerator& b) { b.Named(row, false); }});
        }
        return rows;
    }();
    return t;
}

const ColorByNumberPicture* LevelPaintColorByNumberGenerator::Row() const {
    const ColorByNumberPicture* row = ColorByNumberPictures::Of(picture);
    if (!row)
        engine::Log::once("picture builder/" + std::to_string(picture),
                          "paint: no colour-by-number picture " + std::to_string(picture));
    return row;
}

void LevelPaintColorByNumberGenerator::awake() {
    const ColorByNumberPicture* row = Row();
    if (!row) return;
    Instances()[static_cast<size_t>(row->number - 1)].claim(this);
    // Sized from the row, not from the template, so a save has one entry for each cell of the
    // picture. Entries that find no child stay empty.
    cubes.assign(static_cast<size_t>(row->cells), Object());
    SpawnSteps steps;
    steps.switchOffPlayerLevelMovement = true;
    steps.ownSetUp = [this](engine::GameObject&) {
        if (auto* camera = gameObject().world()->findComponent<CameraRigLink>())
            camera->SetPaintFollowing(true);
        else
            engine::Log::error("paint picture: the scene has no camera rig");
    };
    if (!SpawnCharacter(steps)) engine::Log::error(row->builderClass() + ": no character for the picture");
    engine::GameObject& self = gameObject();
    // The smaller count keeps the loop inside both lists. With 100 cells in the row and 98
    // children, entries 98 and 99 stay empty; children beyond the row's count are left out.
    const int n = std::min(row->cells, self.childCount());
    if (n < row->cells)
        engine::Log::error(row->builderClass() + ": the template has " + std::to_string(n) + " of its " +
                           std::to_string(row->cells) + " cells");
    for (int i = 0; i < n; ++i) cubes[static_cast<size_t>(i)] = Object(&self.child(i));
}

bool LevelPaintColorByNumberGenerator::SavePicture() {
    const ColorByNumberPicture* row = Row();
    if (!row) return false;
    cubiloom::nrbf::PictureContent content{cubiloom::nrbf::SingleMatrix(row->cells, 3)};
    for (size_t i = 0; i < cubes.size(); ++i) {
        const engine::GameObject* cell = cubes[i].get();
        const auto* sprite = cell ? cell->getComponent<engine::SpriteRenderer>() : nullptr;
        // A missing cell, or one without a sprite, is written as white, so its row still exists
        // and the later rows keep their places.
        const engine::Color c = sprite ? sprite->color() : engine::Color::white();
        const auto r = static_cast<int32_t>(i);
        content.cubesColor.set(r, 0, c.r);
        content.cubesColor.set(r, 1, c.g);
        content.cubesColor.set(r, 2, c.b);
    }
    return PaintFiles::SavePicture(row->file(), content);
}

bool LevelPaintColorByNumberGenerator::LoadPicture() {
    const ColorByNumberPicture* row = Row();
    if (!row) return false;
    const auto saved = PaintFiles::LoadPicture(row->file());
    if (!saved) return false;
    // Only rows that both the record and the picture have are read. A negative row count becomes 0
    // before the cast, since as a size_t it would turn into a huge number.
    const size_t rows = std::min(cubes.size(), static_cast<size_t>(std::max(0, saved->cubesColor.rows())));
    for (size_t i = 0; i < rows; ++i) {
        engine::GameObject* cell = cubes[i].get();
        auto* sprite = cell ? cell->getComponent<engine::SpriteRenderer>() : nullptr;
        auto* state = cell ? cell->getComponent<PaintCellLink>() : nullptr;
        if (!sprite || !state) continue;
        const auto r = static_cast<int32_t>(i);
        const engine::Color c{saved->cubesColor.at(r, 0), saved->cubesColor.at(r, 1), saved->cubesColor.at(r, 2), 1};
        sprite->setColor(c);
        // The comparison is exact: 1, 1, 1 is blank, but 1, 1, 0.99 counts as paint.
        if (c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) {
            // White counts as unpainted; the number and the sprite stay as they were.
            state->touched = false;
            continue;
        }
        // The first child is the number that the cell put in when it started, and starting also
        // switched the cell's own sprite off. Both are reversed here, or the loaded colour would
        // stay hidden.
        if (cell->childCount() > 0) cell->child(0).setActive(false);
        sprite->setEnabled(true);
        state->touched = true;
    }
    return true;
}

void LevelPaintColorByNumberGenerator::Named(const ColorByNumberPicture& row, bool save) {
    // A handler for picture 3 called on the builder of picture 5 only logs an error, so one
    // picture's cells never go into another picture's file.
    if (row.number != picture) {
        engine::Log::error((save ? PaintScreens::SaveHandlerName(row.file()) : row.loadHandler()) +
                           ": this builder is picture " + std::to_string(picture) + "'s");
        return;
    }
    if (save)
        SavePicture();
    else
        LoadPicture();
}
