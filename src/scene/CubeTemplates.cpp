#include "scene/CubeTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerInteraction.h"

namespace scene {

namespace {

// The tile: 0.96 wide, leaving a thin seam between neighbours, and 0.2 high.
constexpr engine::Vec3 kTileSize{0.96f, 0.2f, 0.96f};

const std::shared_ptr<const engine::Mesh>& tileMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const engine::Mesh& cube = *engine::Mesh::primitive(engine::PrimitiveType::Cube);
        std::vector<engine::MeshVertex> vertices = cube.vertices();
        for (engine::MeshVertex& v : vertices) v.position = engine::scale(v.position, kTileSize);
        return std::make_shared<const engine::Mesh>("CubeTile", std::move(vertices), cube.indices());
    }();
    return mesh;
}

void buildMaterials(ColourMaterialSet& set) {
    set.startColor = engine::Material::create({0.93f, 0.93f, 0.93f, 1}, "StartColor");
    set.deleteColorFilled = engine::Material::create({0.32f, 0.32f, 0.36f, 1}, "DeleteColorFilled");
    for (const GameColourRow& row : kGameColourTable) {
        const std::string name(row.name);
        set.filled[row.colour] = engine::Material::create(row.rgb, name + "Filled");
        // A pale version of the colour, still telling the colours apart.
        set.unfilled[row.colour] =
            engine::Material::create(engine::lerp(row.rgb, engine::Color::white(), 0.55f), name + "Unfilled");
    }
}

void buildCell(engine::GameObject& root, int colour, const ColourMaterialSet& materials) {
    auto& support = root.addComponent<engine::BoxCollider>();
    support.setSize({1, 1, 1});
    support.setCenter({0, kCubeCellSurface - 0.5f, 0});

    engine::GameObject& cube = root.createChild("Cube");
    cube.setTag(std::string(ColoredCubeScript::TagOfKind(colour)));
    cube.transform().setLocalPosition({0, ColoredCubeScript::kRestHeight, 0});
    cube.addComponent<ColoredCubeScript>();
    auto& renderer = cube.addComponent<engine::MeshRenderer>();
    renderer.setMesh(tileMesh());
    renderer.setMaterial(materials.Unfilled(colour));
    // From just below the tile's top to 0.2 above it: a character standing on the cell is inside,
    // one in the air above the arc's last stretch is not.
    auto& trigger = cube.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize({0.9f, 0.45f, 0.9f});
    trigger.setCenter({0, 0.075f, 0});
}

}  // namespace

const ColourMaterialSet& colourMaterials(engine::AssetRegistry& assets) {
    engine::GameObject* holder = assets.find(kColourMaterialsTemplate);
    if (!holder) {
        holder = &assets.create(std::string(kColourMaterialsTemplate));
        buildMaterials(holder->addComponent<ColourMaterialSet>());
    }
    auto* set = holder->getComponent<ColourMaterialSet>();
    if (!set) {
        set = &holder->addComponent<ColourMaterialSet>();
        buildMaterials(*set);
    }
    return *set;
}

engine::GameObject& cubeTemplate(engine::AssetRegistry& assets, int colour) {
    if (colour < 1 || colour > 8) colour = 1;
    const std::string name(ColoredCubeScript::TagOfKind(colour));
    if (engine::GameObject* existing = assets.find(name)) return *existing;
    const ColourMaterialSet& materials = colourMaterials(assets);
    engine::GameObject& root = assets.create(name);
    buildCell(root, colour, materials);
    return root;
}

void registerCubeTemplates(engine::AssetRegistry& assets) {
    colourMaterials(assets);
    for (int c = 1; c <= 8; ++c) cubeTemplate(assets, c);
}

engine::GameObject& cubeOfCell(engine::GameObject& cell) { return cell.child(0); }

}  // namespace scene
