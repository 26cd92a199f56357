// The first Play's cinematic as scene data: the generator template "VideoGenerator" that the
// controller instances, the set "BeginVideoGO" with its actors, and the two black overlays.
//
// The set stands around the world origin. The four characters hop on a grass island whose top
// lies at y = 0.6 (x from -3.3 to 5.7, z from -4 to 4); the thirteen cubes lie on it around the
// spot (2.81, 0.87, 1.64) where the second boss lands. The first boss is a flat sea creature
// that glides in along z from far behind the island to z = 0 at x = -10.6, where its back (top at
// y = 0.45) catches the cubes; the second boss rides in on it. The camera's intro shots frame
// exactly these places.
#include <string>

#include "controller/GameManager.h"
#include "menus/VideoBeginVideoScript.h"
#include "menus/VideoFadeOverlay.h"
#include "menus/VideoGeneratorScript.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "scene/CharacterTemplates.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

GameObject& piece(GameObject& parent, const std::string& name, PrimitiveType shape, Vec3 position, Vec3 size,
                  Color colour, Vec3 euler = {}) {
    GameObject& g = parent.createChild(name);
    g.transform().setLocalPosition(position);
    g.transform().setLocalEulerAngles(euler);
    g.transform().setLocalScale(size);
    g.addComponent<engine::MeshRenderer>(shape, engine::Material::create(colour, name));
    return g;
}

// An actor with the look of a shop character: its body and details under a child that carries
// the character frame, so the tweens on the actor itself (turns, squashes) act in world terms.
GameObject& character(engine::AssetRegistry& assets, GameObject& set, const std::string& name, std::string_view look,
                      Color body, Vec3 position, float yaw) {
    GameObject& actor = set.createChild(name);
    actor.transform().setLocalPosition(position);
    actor.transform().setLocalEulerAngles({0, yaw, 0});
    GameObject& model = actor.createChild(name + "Model");
    GameObject* shop = characterTemplate(assets, look);
    if (!shop) {
        engine::Log::error("intro: no character look '" + std::string(look) + "'");
        return actor;
    }
    model.transform().setLocalRotation(shop->transform().localRotation());
    if (auto* r = shop->getComponent<engine::MeshRenderer>()) {
        auto& renderer = model.addComponent<engine::MeshRenderer>();
        renderer.setMesh(r->mesh());
        renderer.setMaterial(engine::Material::create(body, name + "Body"));
    }
    for (int i = 0; i < shop->childCount(); ++i) {
        const GameObject& detail = shop->child(i);
        const auto* r = detail.getComponent<engine::MeshRenderer>();
        if (!r) continue;
        GameObject& copy = model.createChild(detail.name());
        copy.transform().setLocalPosition(detail.transform().localPosition());
        copy.transform().setLocalRotation(detail.transform().localRotation());
        copy.transform().setLocalScale(detail.transform().localScale());
        auto& renderer = copy.addComponent<engine::MeshRenderer>();
        renderer.setMesh(r->mesh());
        renderer.setMaterial(r->sharedMaterial());
    }
    return actor;
}

void eyes(GameObject& on, Vec3 centre, float spread, float size) {
    const Color white{1, 1, 1, 1}, black{0.05f, 0.05f, 0.08f, 1};
    for (float side : {-1.0f, 1.0f}) {
        GameObject& eye = piece(on, side < 0 ? "EyeLeft" : "EyeRight", PrimitiveType::Sphere,
                                centre + Vec3{side * spread, 0, 0}, {size, size, size * 0.5f}, white);
        piece(eye, "Pupil", PrimitiveType::Sphere, {0, 0, -0.3f}, {0.5f, 0.5f, 0.6f}, black);
    }
}

// The first boss: a flat violet sea creature, its head to -z (the way it travels).
GameObject& buildBoss09(GameObject& set) {
    GameObject& boss = set.createChild("boss09");
    boss.transform().setLocalPosition({-10.6f, 0, 34});
    const Color skin{0.42f, 0.24f, 0.62f, 1}, belly{0.62f, 0.46f, 0.80f, 1};
    GameObject& body = piece(boss, "Body", PrimitiveType::Cube, {0, 0.1f, 0.4f}, {7.6f, 0.7f, 4.2f}, skin);
    piece(body, "Rim", PrimitiveType::Cube, {0, -0.3f, 0}, {1.06f, 0.4f, 1.06f}, belly);
    GameObject& head = piece(boss, "Head", PrimitiveType::Sphere, {0, 0.35f, -2.6f}, {3.0f, 1.5f, 2.0f}, skin);
    eyes(head, {0, 0.15f, -0.42f}, 0.22f, 0.22f);
    for (float side : {-1.0f, 1.0f})
        piece(boss, side < 0 ? "FinLeft" : "FinRight", PrimitiveType::TriangularPrism, {side * 4.4f, 0.05f, 0.2f},
              {1.6f, 0.25f, 2.2f}, belly, {0, 0, side * 90});
    piece(boss, "Tail", PrimitiveType::Cone, {0, 0.1f, 3.3f}, {1.4f, 1.6f, 0.5f}, skin, {90, 0, 0});
    return boss;
}

// The second boss: a red horned block. Child 0 is its body; the body's child 0 is the head.
GameObject& buildBoss10(GameObject& carrier) {
    GameObject& boss = carrier.createChild("boss10");
    boss.transform().setLocalPosition({0.6f, 0.65f, 0.6f});
    const Color skin{0.78f, 0.16f, 0.14f, 1}, dark{0.30f, 0.06f, 0.06f, 1}, horn{0.95f, 0.90f, 0.78f, 1};
    GameObject& body = boss.createChild("Body");
    body.transform().setLocalPosition({0, 0.5f, 0});
    GameObject& head = body.createChild("Head");
    head.transform().setLocalPosition({0, 0.55f, 0});
    piece(body, "Trunk", PrimitiveType::Cube, {0, 0, 0}, {1.4f, 1.1f, 1.1f}, skin);
    piece(body, "Belly", PrimitiveType::Cube, {0, -0.1f, -0.5f}, {0.9f, 0.7f, 0.2f}, dark);
    for (float side : {-1.0f, 1.0f}) {
        piece(body, side < 0 ? "ArmLeft" : "ArmRight", PrimitiveType::Capsule, {side * 0.85f, 0, -0.1f},
              {0.35f, 0.45f, 0.35f}, skin, {0, 0, side * 25});
        piece(head, side < 0 ? "HornLeft" : "HornRight", PrimitiveType::Cone, {side * 0.45f, 0.75f, 0},
              {0.22f, 0.5f, 0.22f}, horn, {0, 0, -side * 20});
    }
    piece(head, "Skull", PrimitiveType::Cube, {0, 0.35f, 0}, {1.2f, 0.8f, 1.0f}, skin);
    piece(head, "Jaw", PrimitiveType::Cube, {0, 0.02f, -0.25f}, {0.9f, 0.16f, 0.55f}, dark);
    eyes(head, {0, 0.45f, -0.52f}, 0.27f, 0.24f);
    return boss;
}

struct CubeSpot {
    const char* name;
    VideoBeginVideoScript::Object VideoBeginVideoScript::*field;
    Color colour;
    Vec3 position;
};

GameObject& buildSet(engine::AssetRegistry& assets) {
    GameObject& set = assets.create("BeginVideoGO");
    auto& script = set.addComponent<VideoBeginVideoScript>();

    piece(set, "Sea", PrimitiveType::Cube, {0, -0.3f, 10}, {80, 0.2f, 80}, {0.16f, 0.42f, 0.70f, 1});
    GameObject& island =
        piece(set, "Island", PrimitiveType::Cube, {1.2f, 0.3f, 0}, {9, 0.6f, 8}, {0.36f, 0.70f, 0.30f, 1});
    piece(island, "Shore", PrimitiveType::Cube, {0, -0.45f, 0}, {1.04f, 0.2f, 1.04f}, {0.90f, 0.82f, 0.58f, 1});
    for (int i = 0; i < 3; ++i) {
        GameObject& tree = set.createChild("Tree" + std::to_string(i + 1));
        tree.transform().setLocalPosition({-2.4f + 3.6f * i, 0.6f, 3.3f - 0.3f * i});
        piece(tree, "Trunk", PrimitiveType::Cylinder, {0, 0.45f, 0}, {0.22f, 0.45f, 0.22f}, {0.45f, 0.30f, 0.16f, 1});
        piece(tree, "Crown", PrimitiveType::Cone, {0, 1.35f, 0}, {1.0f, 1.3f, 1.0f}, {0.16f, 0.48f, 0.22f, 1});
    }

    script.playerBucket =
        character(assets, set, "playerBucket", "player009", {0.30f, 0.75f, 0.95f, 1}, {-1.3f, 0.987f, 0.3f}, 20);
    script.playerMuffin =
        character(assets, set, "playerMuffin", "player008", {0.95f, 0.62f, 0.70f, 1}, {1.51f, 0.89f, -0.86f}, -15);
    script.playerDog =
        character(assets, set, "playerDog", "player003", {0.85f, 0.62f, 0.36f, 1}, {-0.25f, 0.966f, -1.53f}, 10);
    script.playerFourHat =
        character(assets, set, "playerFourHat", "player007", {0.55f, 0.40f, 0.90f, 1}, {1.1f, 1.0f, 0.5f}, -30);

    const CubeSpot cubes[] = {
        {"blueCube", &VideoBeginVideoScript::blueCube, {0.15f, 0.35f, 0.95f, 1}, {1.3f, 0.775f, 2.3f}},
        {"greenCube", &VideoBeginVideoScript::greenCube, {0.20f, 0.80f, 0.25f, 1}, {2.0f, 0.775f, 3.0f}},
        {"orangeCube", &VideoBeginVideoScript::orangeCube, {1.00f, 0.55f, 0.10f, 1}, {3.3f, 0.775f, 3.2f}},
        {"pinkCube", &VideoBeginVideoScript::pinkCube, {1.00f, 0.40f, 0.75f, 1}, {4.3f, 0.775f, 2.6f}},
        {"cyanCube", &VideoBeginVideoScript::cyanCube, {0.15f, 0.85f, 0.85f, 1}, {4.7f, 0.775f, 1.5f}},
        {"yellowCube", &VideoBeginVideoScript::yellowCube, {1.00f, 0.90f, 0.15f, 1}, {4.4f, 0.775f, 0.4f}},
        {"violetCube", &VideoBeginVideoScript::violetCube, {0.55f, 0.20f, 0.85f, 1}, {3.6f, 0.775f, -0.2f}},
        {"pinkCube_1", &VideoBeginVideoScript::pinkCube_1, {1.00f, 0.40f, 0.75f, 1}, {1.6f, 0.775f, 0.9f}},
        {"yellowCube2", &VideoBeginVideoScript::yellowCube2, {1.00f, 0.90f, 0.15f, 1}, {0.6f, 0.775f, 1.7f}},
        {"redcube2", &VideoBeginVideoScript::redcube2, {0.90f, 0.15f, 0.15f, 1}, {2.5f, 0.775f, 0.2f}},
        {"orangecube2", &VideoBeginVideoScript::orangecube2, {1.00f, 0.55f, 0.10f, 1}, {5.2f, 0.775f, 3.4f}},
        {"greencube2", &VideoBeginVideoScript::greencube2, {0.20f, 0.80f, 0.25f, 1}, {0.3f, 0.775f, 2.9f}},
        {"bluecube2", &VideoBeginVideoScript::bluecube2, {0.15f, 0.35f, 0.95f, 1}, {5.3f, 0.775f, -0.9f}},
    };
    for (const CubeSpot& c : cubes) {
        GameObject& cube = piece(set, c.name, PrimitiveType::Cube, c.position, {0.35f, 0.35f, 0.35f}, c.colour);
        script.*c.field = VideoBeginVideoScript::Object(&cube);
    }

    GameObject& boss09 = buildBoss09(set);
    script.boss09 = VideoBeginVideoScript::Object(&boss09);
    script.boss10 = VideoBeginVideoScript::Object(&buildBoss10(boss09));
    return set;
}

VideoFadeOverlay& fade(GameObject& overlay, float from, float to, float seconds) {
    auto* f = overlay.getComponent<VideoFadeOverlay>();
    if (!f) f = &overlay.addComponent<VideoFadeOverlay>();
    f->fromAlpha = from;
    f->toAlpha = to;
    f->seconds = seconds;
    return *f;
}

}  // namespace

void buildIntro(engine::World& world, GameObject& canvas) {
    engine::AssetRegistry& assets = world.assets();
    if (!assets.has("VideoGenerator")) {
        GameObject& set = assets.has("BeginVideoGO") ? assets.get("BeginVideoGO") : buildSet(assets);
        GameObject& generator = assets.create("VideoGenerator");
        generator.addComponent<VideoGeneratorScript>().BeginVideoGO = engine::Ref<GameObject>(&set);
    }

    // The opening overlay clears itself away; nothing hides it.
    GameObject* opening = canvas.findChild("beginVideoFade");
    if (!opening) {
        opening = &ui::image(canvas, "beginVideoFade", {0, 0}, {1080, 1920}, {0, 0, 0, 1}).gameObject();
        opening->setActive(false);
    }
    fade(*opening, 1, 0, 1.5f);
    // The closing one covers the screen within 2 s of the 2.5 s before the reload.
    GameObject& closing = ui::image(canvas, "beginVideoFadeOut", {0, 0}, {1080, 1920}, {0, 0, 0, 0}).gameObject();
    closing.setActive(false);
    fade(closing, 0, 1, 2.0f);

    if (auto* controller = world.findComponent<GameManager>(true))
        controller->beginVideoFadeOut = GameManager::Object(&closing);
}

}  // namespace scene
