/*
 * Turns the holder by how far the pointer moved since the last frame: a press stores the reference
 * point, each update while held rotates by the difference, and a release stops it.
 */
#include "editor/EditorCameraHolderScript.h"

#include "editor/EditorScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEvent.h"

void EditorCameraHolderScript::start() {
    sensitivity = kSensitivity;
    rotation = {};
}

void EditorCameraHolderScript::onPointerDown(const engine::PointerEvent& e) {
    isRotating = true;
    mouseReference = {e.position.x, e.position.y, 0};
}

void EditorCameraHolderScript::onPointerUp(const engine::PointerEvent&) { isRotating = false; }

void EditorCameraHolderScript::update() {
    if (isRotating) RotateFrame(engine::Input::pointerPosition());
}

void EditorCameraHolderScript::RotateFrame(engine::Vec2 pointer) {
    if (auto* screens = gameObject().world()->findComponent<EditorScreens>()) screens->AdvanceTutorial(0);
    const engine::Vec3 now{pointer.x, pointer.y, 0};
    mouseOffset = now - mouseReference;
    // Moving 10 in x and 5 in y gives (10 + 5) * 0.2 = 3 degrees.
    rotation = {0, (mouseOffset.x + mouseOffset.y) * sensitivity, 0};
    transform().rotate(rotation);
    // Without this step the whole offset since the press would be added again every frame.
    mouseReference = now;
}
