/*
 * Builds the ground and path block templates in code and hands them to the Snake generator.
 * Registration skips names the registry already holds, and binding looks up the same names, so the
 * two must spell them alike. The scene object starts out with only a binder; its template fields
 * are filled when that binder runs. The blocks share one mesh, and heights are measured from a
 * block's centre, 0.2 below its top.
 */
#include "scene/SnakePath.h"

#include <memory>
#include <string>
#include <vector>

#include "controller/GameColours.h"
#include "modes/snake/LevelSnakeGeneratorScript.h"
#include "modes/snake/SnakeCubeScripts.h"
#include "modes/snake/SzenarioChangeGroundScript.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"
#include "scene/PickUpTemplates.h"
#include "scene/TemplateRegistry.h"

namespace scene {

namespace {

using engine::Vec3;

// The block: a little narrower than a cell, leaving a seam between neighbours.
constexpr Vec3 kBlockSize{0.94f, kSnakeBlockHeight, 0.94f};
constexpr float kTop = kSnakeBlockHeight / 2;  // the top above a block's origin
constexpr float kSupportDepth = 1.0f;

// Made on the first call and shared by the blocks after that. The size is baked into the vertices,
// so a root keeps a scale of 1 and its colliders and children are not stretched.
const std::shared_ptr<const engine::Mesh>& blockMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const engine::Mesh& cube = *engine::Mesh::primitive(engine::PrimitiveType::Cube);
        std::vector<engine::MeshVertex> vertices = cube.vertices();
        for (engine::MeshVertex& v : vertices) v.position = engine::scale(v.position, kBlockSize);
        return std::make_shared<const engine::Mesh>("SnakeBlock", std::move(vertices), cube.indices());
    }();
    return mesh;
}

// A solid box a cell wide and `depth` long whose top lies `top` above the object's origin.
engine::BoxCollider& solid(engine::GameObject& g, float top, Vec3 size) {
    // With a top of 0.2 and a height of 1 the centre lands at -0.3, so the box runs from -0.8 up
    // to 0.2.
    auto& box = g.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setCenter({0, top - size.y / 2, 0});
    return box;
}

void buildPathCube(engine::AssetRegistry& assets, engine::GameObject& root, const GameColourRow& row) {
    root.setTag(std::string(row.cubeTag));
    root.transform().setPosition({0, -kTop, 0});
    auto& renderer = root.addComponent<engine::MeshRenderer>();
    renderer.setMesh(blockMesh());
    renderer.setMaterial(engine::Material::create(row.uiTint, std::string(row.name) + "SnakeCube"));
    root.addComponent<ColoredCubeScript>();
    root.addComponent<SnakeCubeScripts>();
    // A character standing on the block is inside; one in the air above a hop's last stretch is not.
    auto& trigger = root.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize({0.9f, 0.45f, 0.9f});
    // Centred at y = 0.175, the trigger spans -0.05 to 0.4 in the root's frame: from 0.25 below
    // the top face to 0.2 above it.
    trigger.setCenter({0, kTop + 0.2f - 0.225f, 0});
    // A full cell wide where the visible block is 0.94, so the supports of neighbouring cells meet
    // and the seam is no gap underfoot.
    solid(root.createChild("Support"), kTop, {1, kSupportDepth, 1});
    addSnakeSpawnPoint(assets, root, {0, kTop, 0});
}

void buildScenarioGround(engine::GameObject& root) {
    root.transform().setPosition({0, -kTop, 0});
    auto& renderer = root.addComponent<engine::MeshRenderer>();
    renderer.setMesh(blockMesh());
    renderer.setMaterial(engine::Material::create({0.97f, 0.95f, 0.86f, 1}, "SnakeScenarioGround"));
    solid(root, kTop, {1, kSupportDepth, 1});
    root.addComponent<SzenarioChangeGroundScript>();
}

// The start cell and a pad of 3 x 3 cells behind it.
void buildStartGround(engine::GameObject& root) {
    const auto material = engine::Material::create({0.86f, 0.87f, 0.9f, 1}, "SnakeStartGround");
    struct Piece {
        const char* name;
        Vec3 centre;  // of the top face
        float width, length;
    };
    // The pad reaches from z = -3.5 to -0.5, just where the start cell begins, so the two solids
    // join without overlap.
    const Piece pieces[] = {{"StartCell", {0, 0, 0}, 1, 1}, {"Pad", {0, 0, -2}, 3, 3}};
    for (const Piece& p : pieces) {
        engine::GameObject& g = root.createChild(p.name);
        g.transform().setLocalPosition({p.centre.x, p.centre.y - kTop, p.centre.z});
        solid(g, kTop, {p.width, kSupportDepth, p.length});
        engine::GameObject& look = g.createChild("Block");
        // The scale sits on a child so that the collider on its parent keeps its own size. The
        // pad's factor is 2.94 / 0.94, about 3.13; the start cell's is 1.
        look.transform().setLocalScale({(p.width - 0.06f) / kBlockSize.x, 1, (p.length - 0.06f) / kBlockSize.z});
        auto& renderer = look.addComponent<engine::MeshRenderer>();
        renderer.setMesh(blockMesh());
        renderer.setMaterial(material);
    }
}

}  // namespace

void registerSnakeTemplates(engine::AssetRegistry& assets) {
    if (!assets.has(kSnakeStartGround)) buildStartGround(assets.create(std::string(kSnakeStartGround)));
    if (!assets.has(kSnakeScenarioGround)) buildScenarioGround(assets.create(std::string(kSnakeScenarioGround)));
    for (const GameColourRow& row : kGameColourTable) {
        const std::string name = std::string(row.sceneName) + "CubeSnake";
        if (!assets.has(name)) buildPathCube(assets, assets.create(name), row);
    }
}

void bindSnakeGenerator(LevelSnakeGeneratorScript& generator, engine::AssetRegistry& assets) {
    // Must come first, as the lookups below need the templates in the registry.
    registerAllTemplates(assets);
    using Object = LevelSnakeGeneratorScript::Object;
    generator.groundCubeSnake = Object(assets.find(kSnakeStartGround));
    generator.szenarioChangeCube = Object(assets.find(kSnakeScenarioGround));
    for (const GameColourRow& row : kGameColourTable)
        generator.*LevelSnakeGeneratorScript::PathCubeField(row.colour) =
            Object(assets.find(std::string(row.sceneName) + "CubeSnake"));
    // Names that either call reports are only logged; binding does not stop for them.
    std::vector<std::string> missing = generator.BindCharacterTemplates(assets);
    for (std::string& name : generator.BindPartTemplates(assets)) missing.push_back(std::move(name));
    for (const std::string& name : missing) engine::Log::error("Snake generator: no template '" + name + "'");
}

LevelSnakeGeneratorScript& buildSnakeGenerator(engine::World& world) {
    auto& generator = world.createObject("LevelSnakeGenerator").addComponent<LevelSnakeGeneratorScript>();
    engine::AssetRegistry* assets = &world.assets();
    // Captures the registry by pointer, so the world must outlive any call of the binder. The
    // generator comes in as an argument and needs no capture.
    generator.templateBinder = [assets](LevelSnakeGeneratorScript& g) { bindSnakeGenerator(g, *assets); };
    return generator;
}

}  // namespace scene
