/*
 * Builds the shared colour materials and three families of cube templates in the asset registry.
 * Single requests and the bulk registration both go through familyTemplate(), which forms the name
 * from the colour's tag and the family's suffix and, if nothing is registered under it, creates an
 * object for the family's build function to fill. buildCube() makes the coloured tile with its
 * trigger; the other two build functions call it and add the solid support. Each tile takes its
 * material from the shared set, so that set is made before any cube.
 */
#include "scene/CubeTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "campaign/ChallengeSwappedCubeScript.h"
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

// The size goes into the vertices, not into the object's scale, so the cube keeps scale 1 and its
// trigger is measured in plain units. The static local makes the mesh on the first call and shares
// it afterwards.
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
    // Unfilled moves each channel 55 percent of the way to white: 0.2 becomes 0.2 + 0.8 x 0.55 =
    // 0.64.
    for (const GameColourRow& row : kGameColourTable) {
        const std::string name(row.name);
        set.filled[row.colour] = engine::Material::create(row.rgb, name + "Filled");
        // A pale version of the colour, still telling the colours apart.
        set.unfilled[row.colour] =
            engine::Material::create(engine::lerp(row.rgb, engine::Color::white(), 0.55f), name + "Unfilled");
    }
}

// The slate plate a filled cube leaves in view, inside the tile until the tile hides.
const std::shared_ptr<const engine::Mesh>& plateMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const engine::Mesh& cube = *engine::Mesh::primitive(engine::PrimitiveType::Cube);
        std::vector<engine::MeshVertex> vertices = cube.vertices();
        // Raised by half its height, the plate runs from 0 to 0.18, under the cell surface at 0.2,
        // and at 0.9 wide it stays within the 0.96 tile.
        for (engine::MeshVertex& v : vertices)
            v.position = engine::scale(v.position, engine::Vec3{0.9f, 0.18f, 0.9f}) + engine::Vec3{0, 0.09f, 0};
        return std::make_shared<const engine::Mesh>("CubePlate", std::move(vertices), cube.indices());
    }();
    return mesh;
}

void addSupport(engine::GameObject& g) {
    auto& support = g.addComponent<engine::BoxCollider>();
    // The box is centred at 0.2 - 0.5 = -0.3 and so runs from -0.8 to 0.2. At a full unit wide,
    // the supports of cells one unit apart meet under the tiles' seams.
    support.setSize({1, 1, 1});
    support.setCenter({0, kCubeCellSurface - 0.5f, 0});
}

void buildCube(engine::GameObject& cube, int colour, const ColourMaterialSet& materials) {
    cube.setTag(std::string(ColoredCubeScript::TagOfKind(colour)));
    cube.addComponent<ColoredCubeScript>();
    auto& renderer = cube.addComponent<engine::MeshRenderer>();
    renderer.setMesh(tileMesh());
    renderer.setMaterial(materials.Unfilled(colour));
    // From just below the tile's top to 0.2 above it: a character standing on the cell is inside,
    // one in the air above the arc's last stretch is not.
    auto& trigger = cube.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    // Measured from the cube's origin this covers y = -0.15 to 0.3, while the tile covers -0.1 to
    // 0.1.
    trigger.setSize({0.9f, 0.45f, 0.9f});
    trigger.setCenter({0, 0.075f, 0});
}

void buildCell(engine::GameObject& root, int colour, const ColourMaterialSet& materials) {
    addSupport(root);
    // This must stay the first child, because cubeOfCell() takes child 0.
    engine::GameObject& cube = root.createChild("Cube");
    cube.transform().setLocalPosition({0, ColoredCubeScript::kRestHeight, 0});
    buildCube(cube, colour, materials);
}

void buildSwappedCube(engine::GameObject& root, int colour, const ColourMaterialSet& materials) {
    buildCube(root, colour, materials);
    root.addComponent<ChallengeSwappedCubeScript>();
    engine::GameObject& support = root.createChild("Support");
    // The root is the cube itself here, so the support goes down by the rest height to keep the
    // two as far apart as in a plain cell.
    support.transform().setLocalPosition({0, -ColoredCubeScript::kRestHeight, 0});
    addSupport(support);
    auto& plate = support.addComponent<engine::MeshRenderer>();
    plate.setMesh(plateMesh());
    plate.setMaterial(engine::Material::create({0.44f, 0.46f, 0.52f, 1}, "SwappedCubePlate"));
}

// A family of cube templates by colour: the eight names and how one is built.
struct CubeFamily {
    std::string_view suffix;  // after the cube tag: "" for the cells, "Tile", "Swapped"
    void (*build)(engine::GameObject&, int, const ColourMaterialSet&);
};

constexpr CubeFamily kCells{"", &buildCell};
constexpr CubeFamily kTiles{"Tile", &buildCube};
constexpr CubeFamily kSwappedCubes{"Swapped", &buildSwappedCube};

engine::GameObject& familyTemplate(engine::AssetRegistry& assets, const CubeFamily& family, int colour) {
    // Done before the name is built, so colour 9 finds or creates the same template as colour 1.
    if (colour < 1 || colour > 8) colour = 1;
    const std::string name = std::string(ColoredCubeScript::TagOfKind(colour)) + std::string(family.suffix);
    if (engine::GameObject* existing = assets.find(name)) return *existing;
    const ColourMaterialSet& materials = colourMaterials(assets);
    engine::GameObject& root = assets.create(name);
    family.build(root, colour, materials);
    return root;
}

}  // namespace

const ColourMaterialSet& colourMaterials(engine::AssetRegistry& assets) {
    engine::GameObject* holder = assets.find(kColourMaterialsTemplate);
    if (!holder) {
        holder = &assets.create(std::string(kColourMaterialsTemplate));
        buildMaterials(holder->addComponent<ColourMaterialSet>());
    }
    // This also covers a holder registered without a set, which gets a filled one below. A set
    // already there is returned as it stands.
    auto* set = holder->getComponent<ColourMaterialSet>();
    if (!set) {
        set = &holder->addComponent<ColourMaterialSet>();
        buildMaterials(*set);
    }
    return *set;
}

engine::GameObject& cubeTemplate(engine::AssetRegistry& assets, int colour) {
    return familyTemplate(assets, kCells, colour);
}

void registerCubeTemplates(engine::AssetRegistry& assets) {
    colourMaterials(assets);
    for (const CubeFamily* family : {&kCells, &kTiles, &kSwappedCubes})
        for (int c = 1; c <= 8; ++c) familyTemplate(assets, *family, c);
}

// For the plain cells only: child 0 of a swapped cube is its support, and the tile family is given
// no child.
engine::GameObject& cubeOfCell(engine::GameObject& cell) { return cell.child(0); }

}  // namespace scene
