/*
 * Builds the pick-ups, the blasts that two of them refer to, and the spawn points that hand them
 * out, all as templates in the asset registry. Each template getter looks its name up first and
 * builds the object only when it is absent, so templates come into being on first use and later
 * calls share the same object. A bomb's build asks for its blast template, and a spawn point's
 * build asks for the pick-ups it offers, so control runs from spawn point to pick-up to blast and
 * never back. The registry is the only state the functions share.
 */
#include "scene/PickUpTemplates.h"

#include <memory>
#include <string>

#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/CoinScript.h"
#include "player/ColorBombExplo.h"
#include "player/ColorBombScript.h"
#include "player/ColourMaterialSet.h"
#include "player/LevelPowerUpSpawnScript.h"
#include "player/NegativBombExploScript.h"
#include "player/NegativBombScript.h"
#include "player/PatternPowerUpSpawnScript.h"
#include "player/RotateYScript.h"
#include "player/SnakePowerUpSpawnScript.h"
#include "scene/CubeTemplates.h"

namespace scene {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// Both blast names serve as the key of the lookup and as the name given at creation. The two uses
// have to match, or each call would miss the existing template and create another.
constexpr std::string_view kColorBlast = "ColorBombExplo";
constexpr std::string_view kNegativeBlast = "NegativBombExplo";

// Reaches a trigger radius short of the next cells' cubes, so the blast stays on 3 x 3 cells.
constexpr float kPickUpRadius = 0.35f;
// 3 x 3 cells, a little short of the neighbours' cube triggers; from 2.7 below the bomb (a
// filled Pattern cube sinks) to 0.9 above it.
constexpr Vec3 kBlastSize{2.9f, 3.6f, 2.9f};
// Half of the 3.6 height is 1.8, so a centre at -0.9 puts the bottom at -2.7 and the top at 0.9.
// Changing the height alone moves both ends, so adjust the centre with it.
constexpr Vec3 kBlastCenter{0, -0.9f, 0};

// Gives for example "PickUp_Coin" or "PickUp_magnet". The tag is the only varying part, so each
// kind needs a tag of its own: two kinds with one tag would share whichever template was built
// first.
std::string templateName(PickUpKind kind) { return "PickUp_" + std::string(pickUpTag(kind)); }

std::shared_ptr<engine::Material> material(Color c, const char* name) { return engine::Material::create(c, name); }

// One part of a model: a primitive at a local pose and scale.
engine::GameObject& part(engine::GameObject& model, const char* name, PrimitiveType shape,
                         std::shared_ptr<engine::Material> m, Vec3 position, Vec3 euler, Vec3 scale) {
    engine::GameObject& p = model.createChild(name);
    p.transform().setLocalPosition(position);
    p.transform().setLocalEulerAngles(euler);
    p.transform().setLocalScale(scale);
    p.addComponent<engine::MeshRenderer>(shape, std::move(m));
    return p;
}

// Adds only visible parts; touch, body and scripts belong to the root. The switch has no default,
// so a new kind without a case here gets an empty model and cannot be seen.
void buildModel(engine::GameObject& model, PickUpKind kind) {
    // A quarter turn about x, which carries a shape's y axis onto z. The scale acts before the
    // turn, so the coin's thin 0.06 in y ends up as its depth along z and its round face stands
    // up.
    const Vec3 upright{90, 0, 0};
    switch (kind) {
        case PickUpKind::Coin:
            part(model, "Face", PrimitiveType::Cylinder, material({1.0f, 0.8f, 0.1f}, "CoinGold"), {}, upright,
                 {0.5f, 0.06f, 0.5f});
            break;
        case PickUpKind::Magnet: {
            auto red = material({0.9f, 0.1f, 0.1f}, "MagnetRed");
            // Both poles share this one material. It is passed by value, so the move inside part()
            // empties only that call's copy of the pointer and the second pole still receives it.
            auto steel = material({0.8f, 0.8f, 0.85f}, "MagnetSteel");
            part(model, "Bow", PrimitiveType::Torus, red, {0, 0.08f, 0}, upright, {0.45f, 0.45f, 0.45f});
            part(model, "LeftPole", PrimitiveType::Cube, steel, {-0.16f, -0.12f, 0}, {}, {0.11f, 0.14f, 0.11f});
            part(model, "RightPole", PrimitiveType::Cube, steel, {0.16f, -0.12f, 0}, {}, {0.11f, 0.14f, 0.11f});
            break;
        }
        case PickUpKind::Paintbrush:
            part(model, "Handle", PrimitiveType::Cylinder, material({0.55f, 0.33f, 0.15f}, "BrushHandle"),
                 {0, -0.08f, 0}, {0, 0, 30}, {0.08f, 0.25f, 0.08f});
            part(model, "Bristles", PrimitiveType::Cone, material({0.95f, 0.2f, 0.6f}, "BrushBristles"),
                 {0.12f, 0.16f, 0}, {0, 0, 210}, {0.16f, 0.18f, 0.16f});
            break;
        case PickUpKind::ColorBomb:
            part(model, "Shell", PrimitiveType::Sphere, material({0.15f, 0.15f, 0.18f}, "BombShell"), {}, {},
                 {0.5f, 0.5f, 0.5f});
            part(model, "Band", PrimitiveType::Torus, material({1.0f, 0.45f, 0.0f}, "ColourBombBand"), {}, {},
                 {0.55f, 0.55f, 0.55f});
            part(model, "Fuse", PrimitiveType::Cylinder, material({0.95f, 0.85f, 0.2f}, "BombFuse"), {0, 0.28f, 0}, {},
                 {0.05f, 0.08f, 0.05f});
            break;
        // The shapes, poses and scales equal those of the colour bomb and only the colours tell
        // the two apart, so a change to one outline usually belongs in the other as well.
        case PickUpKind::NegativBomb:
            part(model, "Shell", PrimitiveType::Sphere, material({0.92f, 0.92f, 0.95f}, "NegativeShell"), {}, {},
                 {0.5f, 0.5f, 0.5f});
            part(model, "Band", PrimitiveType::Torus, material({0.3f, 0.3f, 0.35f}, "NegativeBand"), {}, {},
                 {0.55f, 0.55f, 0.55f});
            part(model, "Fuse", PrimitiveType::Cylinder, material({0.2f, 0.2f, 0.2f}, "NegativeFuse"), {0, 0.28f, 0},
                 {}, {0.05f, 0.08f, 0.05f});
            break;
        case PickUpKind::Clock:
            part(model, "Face", PrimitiveType::Cylinder, material({0.97f, 0.97f, 0.97f}, "ClockFace"), {}, upright,
                 {0.5f, 0.05f, 0.5f});
            part(model, "Rim", PrimitiveType::Torus, material({0.1f, 0.45f, 0.95f}, "ClockRim"), {}, upright,
                 {0.52f, 0.52f, 0.52f});
            // Centred half its 0.16 length above the middle, so the hand runs from the centre of
            // the face at y = 0 up to y = 0.16.
            part(model, "Hand", PrimitiveType::Cube, material({0.1f, 0.1f, 0.1f}, "ClockHand"), {0, 0.08f, -0.04f}, {},
                 {0.03f, 0.16f, 0.02f});
            break;
        case PickUpKind::ScorePointer:
            part(model, "Gem", PrimitiveType::IcoSphere, material({1.0f, 0.85f, 0.2f}, "PointerGem"), {}, {},
                 {0.4f, 0.4f, 0.4f});
            part(model, "Tip", PrimitiveType::Cone, material({1.0f, 0.6f, 0.1f}, "PointerTip"), {0, 0.28f, 0}, {},
                 {0.18f, 0.18f, 0.18f});
            break;
        case PickUpKind::SnakeMultiplier:
            part(model, "Ring", PrimitiveType::Ring, material({0.2f, 0.85f, 0.3f}, "SnakeMultiplierRing"), {}, upright,
                 {0.5f, 0.5f, 0.5f});
            part(model, "Core", PrimitiveType::Sphere, material({0.1f, 0.5f, 0.15f}, "SnakeMultiplierCore"), {}, {},
                 {0.22f, 0.22f, 0.22f});
            break;
        case PickUpKind::PatternMultiplier:
            part(model, "Ring", PrimitiveType::Ring, material({0.55f, 0.2f, 0.95f}, "PatternMultiplierRing"), {},
                 upright, {0.5f, 0.5f, 0.5f});
            part(model, "Core", PrimitiveType::Cube, material({0.3f, 0.1f, 0.6f}, "PatternMultiplierCore"), {},
                 {45, 0, 45}, {0.2f, 0.2f, 0.2f});
            break;
    }
}

// Equips a root that is already in the registry under its final name. Until this returns, a lookup
// of that name would find a half-built pick-up, so nothing called from here may ask for the same
// kind.
void buildPickUp(engine::AssetRegistry& assets, engine::GameObject& root, PickUpKind kind) {
    root.setTag(std::string(pickUpTag(kind)));
    auto& trigger = root.addComponent<engine::SphereCollider>();
    trigger.setIsTrigger(true);
    trigger.setRadius(kPickUpRadius);
    auto& body = root.addComponent<engine::Rigidbody>();
    // The body is not kinematic, so with gravity on it would drop, and a trigger collider would
    // not hold it up. The frozen rotation keeps physics from turning it.
    body.setUseGravity(false);
    body.setConstraints(engine::Rigidbody::FreezeRotation);
    root.addComponent<RotateYScript>();
    buildModel(root.createChild("Model"), kind);

    // Only these three kinds get a further script. Fetching the blast here registers it when
    // needed, so a bomb asked for on its own is still complete.
    switch (kind) {
        case PickUpKind::Coin: root.addComponent<CoinScript>(); break;
        case PickUpKind::ColorBomb:
            root.addComponent<ColorBombScript>().colorBombExplo =
                engine::Ref<engine::GameObject>(&colorBlastTemplate(assets));
            break;
        case PickUpKind::NegativBomb:
            root.addComponent<NegativBombScript>().negativBombExplo =
                engine::Ref<engine::GameObject>(&negativeBlastTemplate(assets));
            break;
        default: break;
    }
}

// Both blasts use this same volume, so they reach the same cells and differ only in their script
// and materials.
void buildBlastVolume(engine::GameObject& root) {
    auto& volume = root.addComponent<engine::BoxCollider>();
    volume.setIsTrigger(true);
    volume.setSize(kBlastSize);
    volume.setCenter(kBlastCenter);
    // A trigger meets the cubes' own triggers only when one side rides on a body.
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    // Kinematic, unlike a pick-up's body: forces and contacts do not move the volume, so it stays
    // where it is placed.
    body.setIsKinematic(true);
}

}  // namespace

// Each string is used twice, as the object's tag and within its registry name. Changing one
// therefore also renames the template, and code that compares tags has to follow.
std::string_view pickUpTag(PickUpKind kind) {
    switch (kind) {
        case PickUpKind::Coin: return "Coin";
        case PickUpKind::Magnet: return "magnet";
        case PickUpKind::Paintbrush: return "paintbrush";
        case PickUpKind::ColorBomb: return "colorBomb";
        case PickUpKind::NegativBomb: return "negativBomb";
        case PickUpKind::Clock: return "clock";
        case PickUpKind::ScorePointer: return "highscorePointer";
        case PickUpKind::SnakeMultiplier: return "highscoreMultiplier";
        case PickUpKind::PatternMultiplier: return "highscorePatternMultiplier";
    }
    // Reached only by a value outside the cases above; the switch has no default, so that a
    // compiler can warn about a kind left out.
    return "Coin";
}

engine::GameObject& colorBlastTemplate(engine::AssetRegistry& assets) {
    if (engine::GameObject* t = assets.find(kColorBlast)) return *t;
    const ColourMaterialSet& m = colourMaterials(assets);
    engine::GameObject& root = assets.create(std::string(kColorBlast));
    buildBlastVolume(root);
    auto& blast = root.addComponent<ColorBombExplo>();
    // This blast is given the filled materials, while the negative one is given the unfilled set
    // from the same source.
    blast.AssignFilled(m.filled);
    return root;
}

engine::GameObject& negativeBlastTemplate(engine::AssetRegistry& assets) {
    if (engine::GameObject* t = assets.find(kNegativeBlast)) return *t;
    const ColourMaterialSet& m = colourMaterials(assets);
    engine::GameObject& root = assets.create(std::string(kNegativeBlast));
    buildBlastVolume(root);
    auto& blast = root.addComponent<NegativBombExploScript>();
    blast.AssignUnfilled(m.unfilled);
    return root;
}

// Callers get the registry's shared template, not a fresh instance, so a change made through this
// reference affects all who use that kind from the same registry.
engine::GameObject& pickUpTemplate(engine::AssetRegistry& assets, PickUpKind kind) {
    const std::string name = templateName(kind);
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& root = assets.create(name);
    buildPickUp(assets, root, kind);
    return root;
}

// Safe to repeat, as existing templates are returned untouched. The order does not matter either,
// because the bombs would fetch their blasts themselves.
void registerPickUpTemplates(engine::AssetRegistry& assets) {
    colorBlastTemplate(assets);
    negativeBlastTemplate(assets);
    for (PickUpKind kind : kAllPickUpKinds) pickUpTemplate(assets, kind);
}

namespace {

// Builds the pick-up when it is not there yet, so spawn points can be added before
// registerPickUpTemplates has run.
engine::Ref<engine::GameObject> ref(engine::AssetRegistry& assets, PickUpKind kind) {
    return engine::Ref<engine::GameObject>(&pickUpTemplate(assets, kind));
}

// The position is relative to the parent, so the point moves with it. The Pattern boards pass a
// row's spawn line as parent and subtract the root's resting z of 2.8 from the cell's z.
engine::GameObject& spawnPointObject(engine::GameObject& parent, Vec3 localPosition) {
    engine::GameObject& point = parent.createChild("PowerUpSpawn");
    point.transform().setLocalPosition(localPosition);
    return point;
}

}  // namespace

// Sets a coin and nothing else. Like the other two functions below, it returns the script so that
// the caller can go on configuring it.
LevelPowerUpSpawnScript& addLevelSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                            Vec3 localPosition) {
    auto& s = spawnPointObject(parent, localPosition).addComponent<LevelPowerUpSpawnScript>();
    s.coin = ref(assets, PickUpKind::Coin);
    return s;
}

SnakePowerUpSpawnScript& addSnakeSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                            Vec3 localPosition) {
    auto& s = spawnPointObject(parent, localPosition).addComponent<SnakePowerUpSpawnScript>();
    s.snakeMultiplier = ref(assets, PickUpKind::SnakeMultiplier);
    s.paintbrush = ref(assets, PickUpKind::Paintbrush);
    s.scorePointer = ref(assets, PickUpKind::ScorePointer);
    s.colorBomb = ref(assets, PickUpKind::ColorBomb);
    s.coin = ref(assets, PickUpKind::Coin);
    return s;
}

// Sets no coin: on the Pattern boards coins come from the grid, whose coin field BuildBoard fills
// with the same coin template.
PatternPowerUpSpawnScript& addPatternSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                                Vec3 localPosition) {
    auto& s = spawnPointObject(parent, localPosition).addComponent<PatternPowerUpSpawnScript>();
    s.patternMultiplier = ref(assets, PickUpKind::PatternMultiplier);
    s.magnet = ref(assets, PickUpKind::Magnet);
    s.paintbrush = ref(assets, PickUpKind::Paintbrush);
    s.clock = ref(assets, PickUpKind::Clock);
    s.scorePointer = ref(assets, PickUpKind::ScorePointer);
    s.colorBomb = ref(assets, PickUpKind::ColorBomb);
    s.negativBomb = ref(assets, PickUpKind::NegativBomb);
    return s;
}

}  // namespace scene
