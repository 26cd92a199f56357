/*
 * Lays out a canvas of flat cells with raster lines between them, and turns it into a save record
 * and back. CreatePattern works from a size and ApplySaved from a record; both append to `cubes`,
 * set `width` and `height` and then call BuildRaster, which reads those two. Cells and lines hang
 * under two holder objects that are made when first needed. SavedContent reads the colours from
 * the cells' sprites, so no second copy of the painting has to be kept in step.
 */
#include "paint/PaintCanvasGenerator.h"

#include "controller/CameraRigLink.h"
#include "paint/PaintCellSurface.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PaintCellLink.h"

namespace {

const engine::Quat& lyingFlat() {
    static const engine::Quat q = engine::Quat::euler(90, 0, 0);
    return q;
}

}  // namespace

// The new child is stored back through `holder`, so later calls with the same reference return the
// same object.
engine::GameObject& PaintCanvasGenerator::Holder(Object& holder, const char* name) {
    if (engine::GameObject* h = holder.get()) return *h;
    engine::GameObject& h = gameObject().createChild(name);
    holder = Object(&h);
    return h;
}

engine::GameObject& PaintCanvasGenerator::CellsHolder() {
    // This has to be read before Holder fills the reference in. Afterwards it would always be set,
    // and the two components would never be added.
    const bool made = !cellsHolder_;
    engine::GameObject& h = Holder(cellsHolder_, "PaintCells");
    // The cells' colliders are one entry of the physics world's broadphase, and their faces are
    // drawn as a few meshes.
    if (made) {
        h.addComponent<engine::ColliderGroup>();
        h.addComponent<PaintCellSurface>();
    }
    return h;
}

void PaintCanvasGenerator::SpawnPaintCharacter(const std::string& builderName) {
    const engine::GameObject* chosen = GetPlayer();
    SpawnSteps steps;
    // The templates stand with their feet on y = 0; here they stand on the start surface, whose
    // top is level with the cells.
    if (chosen) steps.position = chosen->transform().position() + engine::Vec3{0, kCellHeight, 0};
    steps.switchOffPlayerLevelMovement = true;
    steps.ownSetUp = [this](engine::GameObject&) {
        if (auto* camera = gameObject().world()->findComponent<CameraRigLink>())
            camera->SetPaintFollowing(true);
        else
            engine::Log::error("paint canvas: the scene has no camera rig");
        // With the flag at true, the first call of SetRaster hides the lines.
        isRasterOn = true;
    };
    if (!SpawnCharacter(steps)) engine::Log::error(builderName + ": no character for the canvas");
}

void PaintCanvasGenerator::CreatePattern(int functionWidth, int functionHeight) {
    width = static_cast<float>(functionWidth);
    height = static_cast<float>(functionHeight);
    const engine::GameObject* cell = colorableSprite.get();
    if (!cell && functionWidth > 0 && functionHeight > 0)
        engine::Log::error("paint canvas: no cell template 'colorableSprite'");
    engine::GameObject& holder = CellsHolder();
    engine::World& world = *gameObject().world();
    if (cell) {
        // Each side is clamped before the multiplication, because two negative sides would
        // otherwise give a positive product and reserve room for cells that the loops never make.
        cubes.reserve(cubes.size() + static_cast<size_t>(std::max(0, functionWidth) * std::max(0, functionHeight)));
        // Rows count from 1 and columns from 0: a canvas 3 wide and 2 high fills x 0 to 2 and z 1
        // to 2. The line positions in BuildRaster depend on these starting values.
        for (int z = 1; z <= functionHeight; ++z)
            for (int x = 0; x < functionWidth; ++x)
                cubes.emplace_back(&world.instantiate(
                    *cell, {static_cast<float>(x), kCellHeight, static_cast<float>(z)}, lyingFlat(), &holder));
    }
    BuildRaster();
}

engine::GameObject* PaintCanvasGenerator::PlaceLine(const Object& line, engine::Vec3 at, engine::Quat rotation,
                                                    float length) {
    const engine::GameObject* t = line.get();
    if (!t) return nullptr;
    engine::GameObject& g = gameObject().world()->instantiate(*t, at, rotation, &Holder(rasterHolder_, "PaintRaster"));
    // The length goes on the line's local z axis. That is why vertical lines need no rotation and
    // horizontal ones get a quarter turn about y.
    g.transform().setLocalScale({kRasterWidth, 1, length});
    return &g;
}

void PaintCanvasGenerator::BuildRaster() {
    if (!levelRasterHorizontal || !levelRasterVertical) engine::Log::error("paint canvas: no raster line templates");
    // A horizontal line runs along x over the whole canvas between rows k and k + 1, a vertical
    // one along z between columns k and k + 1.
    static const engine::Quat alongX = engine::Quat::euler(0, 90, 0);
    // There is one line fewer than there are rows. On a 10 x 10 canvas k runs from 1 to 9, and the
    // first line is centred at x 4.5, z 1.5 with length 10.1, slightly longer than the canvas.
    for (int k = 1; static_cast<float>(k) < height; ++k)
        if (engine::GameObject* g =
                PlaceLine(levelRasterHorizontal, {width * 0.5f - 0.5f, kRasterHeight, static_cast<float>(k) + 0.5f},
                          alongX, width + 0.1f))
            raster.emplace_back(g);
    // Columns start at 0, so on the same canvas k runs from 0 to 8 and the first line is centred
    // at x 0.5, z 5.5, the middle of rows 1 to 10.
    for (int k = 0; static_cast<float>(k) < width - 1; ++k)
        if (engine::GameObject* g =
                PlaceLine(levelRasterVertical, {static_cast<float>(k) + 0.5f, kRasterHeight, 0.5f + height * 0.5f},
                          engine::Quat::identity(), height + 0.1f))
            raster.emplace_back(g);
    // Counts the whole list, including lines left from earlier calls, so SetRaster switches old
    // and new lines together.
    sizeOfRasterList = static_cast<int>(raster.size());
}

void PaintCanvasGenerator::SetRaster() {
    const bool show = !isRasterOn;
    for (int i = 0; i < sizeOfRasterList && i < static_cast<int>(raster.size()); ++i)
        if (engine::GameObject* line = raster[static_cast<size_t>(i)].get()) line->setActive(show);
    isRasterOn = show;
}

void PaintCanvasGenerator::ApplySaved(const cubiloom::nrbf::CanvasContent& saved, bool replace) {
    engine::World& world = *gameObject().world();
    if (replace) {
        // The objects are destroyed before the lists are emptied, since clearing a list of
        // references alone would leave the cells and lines in the world.
        for (Object& c : cubes)
            if (engine::GameObject* g = c.get()) world.destroy(*g);
        for (Object& l : raster)
            if (engine::GameObject* g = l.get()) world.destroy(*g);
        cubes.clear();
        raster.clear();
    }
    const engine::GameObject* cell = colorableSprite.get();
    if (!cell) engine::Log::error("paint canvas: no cell template 'colorableSprite'");
    engine::GameObject& holder = CellsHolder();
    const std::vector<float>& d = saved.savedCubeData;
    if (cell) {
        cubes.reserve(cubes.size() + d.size() / 5);
        // Each cell takes five floats: x, z, red, green, blue. The test on i + 4 skips an
        // incomplete group at the end, so 12 floats give two cells and the last two values are
        // ignored.
        for (size_t i = 0; i + 4 < d.size(); i += 5) {
            engine::GameObject& g = world.instantiate(*cell, {d[i], kCellHeight, d[i + 1]}, lyingFlat(), &holder);
            if (auto* sprite = g.getComponent<engine::SpriteRenderer>())
                sprite->setColor({d[i + 2], d[i + 3], d[i + 4], 1});
            // The record has no painted flag, so it is worked out from the colour: only exact
            // white is blank.
            if (auto* state = g.getComponent<PaintCellLink>())
                state->touched = !(d[i + 2] == 1.0f && d[i + 3] == 1.0f && d[i + 4] == 1.0f);
            cubes.emplace_back(&g);
        }
    }
    // The size must be set before BuildRaster, which takes the number, place and length of the
    // lines from it.
    width = saved.savedWidth;
    height = saved.savedHeight;
    BuildRaster();
    // After a replacement the old lines are gone, so a raster that was switched off before the
    // load counts as on again.
    if (replace) isRasterOn = true;
}

cubiloom::nrbf::CanvasContent PaintCanvasGenerator::SavedContent() const {
    cubiloom::nrbf::CanvasContent out;
    out.savedCubeData.reserve(cubes.size() * 5);
    for (const Object& c : cubes) {
        const engine::GameObject* g = c.get();
        // A cell that no longer exists is left out, which shortens the record by five floats. That
        // does no harm to the others, because each cell carries its own x and z.
        if (!g) continue;
        const engine::Vec3 p = g->transform().position();
        const auto* sprite = g->getComponent<engine::SpriteRenderer>();
        const engine::Color colour = sprite ? sprite->color() : engine::Color::white();
        // Height and alpha are not stored; ApplySaved puts back kCellHeight and 1.
        out.savedCubeData.insert(out.savedCubeData.end(), {p.x, p.z, colour.r, colour.g, colour.b});
    }
    out.savedWidth = width;
    out.savedHeight = height;
    return out;
}
