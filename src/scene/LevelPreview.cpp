/*
 * Registers a scene whose builder loads one level file as a template, checks it, and places an
 * instance of it under a light and a downward camera. Load and check faults go into the caller's
 * list, and a level with check faults is still shown. The camera position comes last because it
 * depends on the extent of the placed copy.
 */
#include "scene/LevelPreview.h"

#include <algorithm>
#include <cmath>

#include "campaign/LevelChecks.h"
#include "campaign/LevelLibrary.h"
#include "campaign/LevelPrefabScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scene/CameraRig.h"
#include "scene/TemplateRegistry.h"

namespace scene {

namespace {

// Both the load and the report lookup use this name, so the checks get the report of the file just
// loaded.
constexpr const char* kPreviewTemplate = "levelPreview";

// The solid parts' extent: what a character can stand on or run into, not the decoration.
void bounds(const engine::GameObject& g, engine::Vec3& lo, engine::Vec3& hi) {
    // Each object with a collider counts as a unit cube around its world position; its scale is
    // not read.
    if (g.getComponent<engine::Collider>()) {
        const engine::Vec3 p = g.transform().position();
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a] - 0.5f);
            hi[a] = std::max(hi[a], p[a] + 0.5f);
        }
    }
    for (int i = 0; i < g.childCount(); ++i) bounds(g.child(i), lo, hi);
}

void build(engine::World& world, const std::string& file, std::vector<std::string>& problems) {
    registerAllTemplates(world.assets());
    LevelLibrary& library = LevelLibrary::Of(world.assets());
    engine::GameObject* level = library.LoadFile(file, kPreviewTemplate, problems);

    engine::GameObject& light = world.createObject("Directional Light");
    light.transform().setEulerAngles({50, -30, 0});
    light.addComponent<engine::Light>().setColor({1.0f, 0.96f, 0.88f, 1});
    engine::GameObject& cameraObject = world.createObject("MainCamera");
    cameraObject.setTag("MainCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    camera.setFieldOfView(kCameraFieldOfView);
    camera.setClearColor({0.545f, 0.6102f, 0.8117f, 1});
    cameraObject.transform().setEulerAngles({90, 0, 0});
    // Light and camera already exist here, so a failed load still gives a picture, an empty one.
    if (!level) {
        cameraObject.transform().setPosition({0, 20, 0});
        return;
    }
    for (const std::string& fault : levels::CheckLevel(file, *level, *library.ReportOf(kPreviewTemplate)))
        problems.push_back(fault);

    engine::GameObject& copy = world.instantiate(*level);
    if (const engine::GameObject* character = world.assets().find("player001")) {
        const auto* prefab = copy.getComponentInChildren<LevelPrefabScript>(true);
        world.instantiate(*character, prefab ? prefab->startPositionOfPlayer : engine::Vec3{},
                          engine::Quat::euler(-90, 90, 0));
    }
    // Starts inverted so the first collider sets both corners; with none, lo.x stays above hi.x
    // and the box collapses to the origin.
    engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    bounds(copy, lo, hi);
    if (lo.x > hi.x) lo = hi = engine::Vec3{};
    // High enough that the level's length fits the portrait view and its width the view's width.
    const float halfFov = kCameraFieldOfView * 0.5f * engine::kDeg2Rad;
    const float aspect = 1080.0f / 1920.0f;
    // Half extents plus a margin of 1. A width of 9 gives 5.5, which divided by the aspect 0.5625
    // needs the same height as a half length of about 9.8.
    const float needZ = (hi.z - lo.z) * 0.5f + 1.0f, needX = (hi.x - lo.x) * 0.5f + 1.0f;
    const float height = std::max(needZ / std::tan(halfFov), needX / (std::tan(halfFov) * aspect));
    cameraObject.transform().setPosition({(lo.x + hi.x) * 0.5f, hi.y + std::max(height, 6.0f), (lo.z + hi.z) * 0.5f});
}

}  // namespace

void registerLevelPreview(engine::World& world, const std::string& file, std::vector<std::string>& problems) {
    // The path is copied but the list is held by reference, so it must outlive every build of the
    // scene.
    world.registerScene(kLevelPreviewScene, "LevelPreview",
                        [file, &problems](engine::World& w) { build(w, file, problems); });
}

}  // namespace scene
