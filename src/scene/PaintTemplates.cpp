#include "scene/PaintTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "paint/Colorable2DSpriteScript.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/CharacterTemplates.h"

namespace scene {

namespace {

using engine::Vec3;

constexpr engine::Color kRasterColour{0.32f, 0.34f, 0.4f, 1};
constexpr engine::Color kStartSurfaceColour{0.45f, 0.48f, 0.56f, 1};
constexpr engine::Color kTableColour{0.78f, 0.8f, 0.86f, 1};
// The table lies this far below the cells: a character that walks off the canvas falls past it.
constexpr float kTableDepth = 3.0f;
constexpr float kTableSize = 400.0f;
// How far above a raster line its strip is drawn: just above the cells.
constexpr float kStripLift = PaintCanvasGenerator::kCellHeight - PaintCanvasGenerator::kRasterHeight + 0.015f;

// A unit square in the x-z plane, facing up.
const std::shared_ptr<const engine::Mesh>& unitStrip() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const engine::Mesh& plane = *engine::Mesh::primitive(engine::PrimitiveType::Plane);
        std::vector<engine::MeshVertex> vertices = plane.vertices();
        for (engine::MeshVertex& v : vertices) v.position = {v.position.x * 0.1f, 0, v.position.z * 0.1f};
        return std::make_shared<const engine::Mesh>("PaintUnitStrip", std::move(vertices), plane.indices());
    }();
    return mesh;
}

void flat(engine::GameObject& g, engine::Color colour, const std::string& name) {
    auto& r = g.addComponent<engine::MeshRenderer>();
    r.setMesh(unitStrip());
    r.setMaterial(engine::Material::create(colour, name));
}

engine::GameObject& cellTemplate(engine::AssetRegistry& assets) {
    if (engine::GameObject* t = assets.find("paintCell")) return *t;
    engine::GameObject& t = assets.create("paintCell");
    t.setTag("2DColorableSprite");
    t.addComponent<engine::SpriteRenderer>(engine::Color::white()).setSize({kPaintCellFace, kPaintCellFace});
    t.addComponent<Colorable2DSpriteScript>();
    // The canvas lays its cells flat (90 degrees about x): the box's centre is put half a unit
    // below the sprite in the world, so the box's top is the sprite.
    auto& box = t.addComponent<engine::BoxCollider>();
    box.setSize({1, 1, 1});
    box.setCenter(engine::Quat::euler(90, 0, 0).inverse() * Vec3{0, -0.5f, 0});
    return t;
}

engine::GameObject& lineTemplate(engine::AssetRegistry& assets, const char* name) {
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& t = assets.create(name);
    // The line stands where the canvas rule puts it, below the cells; its strip is drawn just
    // above them, where the camera looking down sees it on the border between two cells.
    engine::GameObject& strip = t.createChild("PaintRasterStrip");
    strip.transform().setLocalPosition({0, kStripLift, 0});
    flat(strip, kRasterColour, "PaintRaster");
    return t;
}

// A canvas builder's template: its builder's templates, the start surface and the table under a
// canvas of `side` cells.
template <class Builder>
engine::GameObject& builderTemplate(engine::AssetRegistry& assets, const std::string& name, int side) {
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& t = assets.create(name);
    auto& builder = t.addComponent<Builder>();
    builder.colorableSprite = PaintCanvasGenerator::Object(&cellTemplate(assets));
    builder.levelRasterHorizontal = PaintCanvasGenerator::Object(&lineTemplate(assets, "levelRasterHorizontal"));
    builder.levelRasterVertical = PaintCanvasGenerator::Object(&lineTemplate(assets, "levelRasterVertical"));
    for (const std::string& missing : bindSpawnerTemplates(builder, assets))
        engine::Log::error(name + ": no template '" + missing + "'");

    // The start surface: one square at the start point, level with the cells.
    engine::GameObject& start = t.createChild("PaintStartSurface");
    start.transform().setLocalPosition({0, PaintCanvasGenerator::kCellHeight, 0});
    start.transform().setLocalScale({kPaintCellFace, 1, kPaintCellFace});
    flat(start, kStartSurfaceColour, "PaintStartSurface");
    auto& standOn = start.addComponent<engine::BoxCollider>();
    standOn.setSize({1, 1, 1});
    standOn.setCenter({0, -0.5f, 0});

    engine::GameObject& table = t.createChild("PaintTable");
    table.transform().setLocalPosition(
        {static_cast<float>(side) * 0.5f - 0.5f, -kTableDepth, static_cast<float>(side) * 0.5f + 0.5f});
    table.transform().setLocalScale({kTableSize, 1, kTableSize});
    flat(table, kTableColour, "PaintTable");
    return t;
}

}  // namespace

PaintTemplates registerPaintTemplates(engine::AssetRegistry& assets) {
    PaintTemplates out;
    for (const FixedCanvas& row : FixedCanvases::Rows()) {
        engine::GameObject& t =
            builderTemplate<LevelPaintFixedGenerator>(assets, std::string(row.builderTemplate), row.side);
        t.getComponent<LevelPaintFixedGenerator>()->side = row.side;
        out.fixed[static_cast<size_t>(FixedCanvases::IndexOf(row))] = &t;
    }
    out.bigCanvas = &builderTemplate<LevelPaintX_XGenerator>(assets, "levelPaintX_XGenerator", 100);
    return out;
}

}  // namespace scene
