/*
 * Builds the light first and then the camera, because the follow component on the camera is given
 * a reference to that light. The view angles and lenses for the Snake and paint follows are handed
 * over here too.
 */
#include "scene/CameraRig.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/CameraFollowScript.h"

namespace scene {

void buildCameraRig(engine::World& world) {
    engine::GameObject& light = world.createObject("Directional Light");
    light.transform().setEulerAngles({50, -30, 0});
    engine::Light& sun = light.addComponent<engine::Light>();
    sun.setColor({1.0f, 0.96f, 0.88f, 1});

    engine::GameObject& camera = world.createObject("MainCamera");
    camera.setTag("MainCamera");
    const engine::Vec3 topDown = CameraFollowScript::kTopDownPose.position;
    // Only x and z come from the top-down pose; its height is replaced by 400, the menu view's.
    camera.transform().setPosition({topDown.x, kMenuViewHeight, topDown.z});
    camera.transform().setEulerAngles(CameraFollowScript::kTopDownPose.rotation);
    camera.addComponent<engine::Camera>().setFieldOfView(kCameraFieldOfView);
    CameraFollowScript& rig = camera.addComponent<CameraFollowScript>();
    rig.directionalLight = engine::Ref<engine::Light>(&sun);
    rig.snakeViewAngles = engine::Vec3{kSnakeViewPitch, 0, 0};
    rig.snakeFieldOfView = kSnakeFieldOfView;
    rig.paintFieldOfView = kPaintFieldOfView;
}

}  // namespace scene
