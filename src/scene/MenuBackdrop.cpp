// The 3D side of the menus, laid out in the frame of the camera's starting view, high above the
// boards: the floating cubes far behind the menus (the plane z = 130 of that frame spans about 70
// units across and 120 high of the portrait view; the placements reach a little beyond its edges)
// and the trophy between the two best scores. The nine cube templates are kept in the asset
// registry across reloads.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/SelfmadeBGSystemScript.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/MenuViewAnchor.h"
#include "scene/Screens.h"

namespace scene {

namespace {

using engine::PrimitiveType;
using engine::Vec3;

// The cubes of the three waves.
constexpr size_t kWave01Cubes = 12;
constexpr size_t kWave02Cubes = 10;
constexpr size_t kWave03Cubes = 15;

std::shared_ptr<const engine::Mesh> sizedMesh(PrimitiveType shape, Vec3 size, const std::string& name) {
    const engine::Mesh& unit = *engine::Mesh::primitive(shape);
    std::vector<engine::MeshVertex> vertices = unit.vertices();
    for (engine::MeshVertex& v : vertices) v.position = engine::scale(v.position, size);
    return std::make_shared<const engine::Mesh>(name, std::move(vertices), unit.indices());
}

struct CubeShape {
    Vec3 size;  // of the root's cube; zero: the root draws nothing
    PrimitiveType childShape;
    Vec3 childSize;  // zero: no first child
    Vec3 childPosition;
    bool childDraws;
};

// Nine shapes: plain cubes of three sizes, a long and a flat block, a cube with a cap, a cube
// carrying a ball, one drawn by its first child alone, and one whose first child draws nothing.
const std::array<CubeShape, 9> kShapes = {{
    {{2.4f, 2.4f, 2.4f}, PrimitiveType::Cube, {}, {}, false},
    {{2.0f, 2.0f, 2.0f}, PrimitiveType::Cube, {1.1f, 1.1f, 1.1f}, {0, 1.55f, 0}, true},
    {{2.6f, 2.6f, 2.6f}, PrimitiveType::IcoSphere, {1.5f, 1.5f, 1.5f}, {0, 0, -1.3f}, true},
    {{}, PrimitiveType::Cube, {2.6f, 2.6f, 2.6f}, {}, true},
    {{1.8f, 1.8f, 1.8f}, PrimitiveType::Cube, {0.1f, 0.1f, 0.1f}, {}, false},
    {{3.4f, 1.4f, 1.4f}, PrimitiveType::Cube, {}, {}, false},
    {{2.8f, 0.8f, 2.8f}, PrimitiveType::Cube, {}, {}, false},
    {{3.0f, 3.0f, 3.0f}, PrimitiveType::Cube, {}, {}, false},
    {{2.2f, 2.2f, 2.2f}, PrimitiveType::Torus, {3.6f, 3.6f, 3.6f}, {}, true},
}};

bool isZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The templates hold scale 0, so a wave's cubes stay unseen until the wave starts and grows them.
engine::GameObject& cubeTemplate(engine::AssetRegistry& assets, size_t i, const std::shared_ptr<engine::Material>& m) {
    const std::string name = "BGCube0" + std::to_string(i + 1);
    if (engine::GameObject* existing = assets.find(name)) return *existing;
    const CubeShape& s = kShapes[i];
    engine::GameObject& root = assets.create(name);
    root.transform().setLocalScale(Vec3::zero());
    if (!isZero(s.size))
        root.addComponent<engine::MeshRenderer>().setMesh(sizedMesh(PrimitiveType::Cube, s.size, name));
    if (!isZero(s.childSize)) {
        engine::GameObject& child = root.createChild(name + "Part");
        child.transform().setLocalPosition(s.childPosition);
        child.transform().setLocalScale(s.childSize);
        if (s.childDraws) child.addComponent<engine::MeshRenderer>(s.childShape);
    }
    for (auto* r : root.getComponentsInChildren<engine::MeshRenderer>(true)) r->setMaterial(m);
    return root;
}

std::shared_ptr<engine::Material> material(engine::Color c, const char* name) {
    return engine::Material::create(c, name);
}

void buildFloatingCubes(engine::World& world, engine::GameObject& view) {
    engine::GameObject& system = world.createObject("selfmadeBGSystem", &view);
    engine::GameObject& holder = world.createObject("bgCubesHolder", &view);
    SelfmadeBGSystemScript& bg = system.addComponent<SelfmadeBGSystemScript>();

    // Pale versions of the game's colours, so the cubes read as background behind the menus'
    // texts and never as cubes of a board.
    bg.red = material({0.96f, 0.72f, 0.72f, 1}, "BGRed");
    bg.green = material({0.74f, 0.92f, 0.76f, 1}, "BGGreen");
    bg.blue = material({0.74f, 0.81f, 0.97f, 1}, "BGBlue");
    bg.yellow = material({0.98f, 0.95f, 0.74f, 1}, "BGYellow");
    bg.tourquois = material({0.73f, 0.94f, 0.93f, 1}, "BGTourquois");
    bg.violet = material({0.85f, 0.77f, 0.96f, 1}, "BGViolet");
    bg.pink = material({0.98f, 0.81f, 0.91f, 1}, "BGPink");
    bg.orange = material({0.98f, 0.84f, 0.70f, 1}, "BGOrange");
    bg.grey = material({0.80f, 0.80f, 0.82f, 1}, "BGGrey");

    engine::AssetRegistry& assets = world.assets();
    SelfmadeBGSystemScript::Object* templates[9] = {&bg.bgCube,   &bg.bgCube02, &bg.bgCube03,
                                                    &bg.bgCube04, &bg.bgCube05, &bg.bgCube06,
                                                    &bg.bgCube07, &bg.bgCube08, &bg.bgCube09};
    for (size_t i = 0; i < 9; ++i) *templates[i] = SelfmadeBGSystemScript::Object(&cubeTemplate(assets, i, bg.grey));
    bg.bgCubesHolder = SelfmadeBGSystemScript::Object(&holder);
    bg.cubeArray01.resize(kWave01Cubes);
    bg.cubeArray02.resize(kWave02Cubes);
    bg.cubeArray03.resize(kWave03Cubes);
}

void addPart(engine::GameObject& parent, const std::string& name, PrimitiveType shape, Vec3 position, Vec3 euler,
             Vec3 scale, const std::shared_ptr<engine::Material>& m) {
    engine::GameObject& g = parent.createChild(name);
    g.transform().setLocalPosition(position);
    g.transform().setLocalEulerAngles(euler);
    g.transform().setLocalScale(scale);
    g.addComponent<engine::MeshRenderer>(shape, m);
}

// A gold cup on a plinth, between the two best scores at the top of the menus.
void buildTrophy(engine::World& world, engine::GameObject& view) {
    engine::GameObject& trophy = world.createObject("uiHighscore3DObject", &view);
    trophy.transform().setLocalPosition({0, 7.3f, 24.8f});
    trophy.transform().setLocalEulerAngles({-12, 25, 0});
    trophy.transform().setLocalScale(Vec3::one() * 0.8f);
    auto gold = material({1.0f, 0.78f, 0.22f, 1}, "TrophyGold");
    auto plinth = material({0.30f, 0.22f, 0.42f, 1}, "TrophyPlinth");
    addPart(trophy, "trophyPlinth", PrimitiveType::Cube, {0, -1.3f, 0}, {}, {2.0f, 0.5f, 1.3f}, plinth);
    addPart(trophy, "trophyStem", PrimitiveType::Cylinder, {0, -0.75f, 0}, {}, {0.32f, 0.3f, 0.32f}, gold);
    addPart(trophy, "trophyKnot", PrimitiveType::Sphere, {0, -0.4f, 0}, {}, {0.6f, 0.4f, 0.6f}, gold);
    // The cone turned over: its wide end is the cup's mouth.
    addPart(trophy, "trophyCup", PrimitiveType::Cone, {0, 0.55f, 0}, {180, 0, 0}, {1.8f, 1.6f, 1.8f}, gold);
    addPart(trophy, "trophyRim", PrimitiveType::Torus, {0, 1.35f, 0}, {}, {2.3f, 1.6f, 2.3f}, gold);
    addPart(trophy, "trophyHandleLeft", PrimitiveType::Torus, {-0.95f, 0.75f, 0}, {90, 0, 0}, {1.1f, 1.1f, 1.1f}, gold);
    addPart(trophy, "trophyHandleRight", PrimitiveType::Torus, {0.95f, 0.75f, 0}, {90, 0, 0}, {1.1f, 1.1f, 1.1f}, gold);
}

}  // namespace

void buildMenuBackdrop(engine::World& world) {
    engine::GameObject& view = world.createObject("menuView");
    view.addComponent<MenuViewAnchor>();
    buildFloatingCubes(world, view);
    buildTrophy(world, view);
}

}  // namespace scene
