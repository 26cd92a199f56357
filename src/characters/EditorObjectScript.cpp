/*
 * Fixes a part's scale limits at the start and then turns pointer events into moves, turns or
 * scale steps. `Press` latches the tool mode in three flags and stores the reference points,
 * `DragFrame` acts on those flags for each drag event, and `Release` clears them. Both `Press` and
 * `DragFrame` store the pointer first, because `GetMouseAsWorldPoint` reads it from the member.
 */
#include "characters/EditorObjectScript.h"

#include "characters/PlayerEditorSlots.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEvent.h"

void EditorObjectScript::SetStandardScale(engine::Vec3 s) {
    standardScaleX = s.x;
    standardScaleY = s.y;
    standardScaleZ = s.z;
}

void EditorObjectScript::start() {
    rotaSensitivity = kRotaSensitivity;
    const engine::Vec3 s = transform().localScale();
    scaleXSensitivity = s.x * kScaleSensitivity;
    scaleYSensitivity = s.y * kScaleSensitivity;
    scaleZSensitivity = s.z * kScaleSensitivity;
    rotation = {};
    if (maxScale == 0) maxScale = kDefaultMaxScale;
    if (minScale == 0) minScale = kDefaultMinScale;
    const engine::GameObject* parent = gameObject().parent();
    const engine::Vec3 p = parent ? parent->transform().localScale() : engine::Vec3{1, 1, 1};
    // Dividing by the parent's scale makes the limit hold for the size after the parent's scaling:
    // standard 0.3, parent 0.5 and factor 1.2 give 0.72 locally, which is 0.36 = 0.3 * 1.2 under
    // that parent.
    scaleXMax = (standardScaleX / p.x) * maxScale;
    scaleXMin = (standardScaleX / p.x) * minScale;
    scaleYMax = (standardScaleY / p.y) * maxScale;
    scaleYMin = (standardScaleY / p.y) * minScale;
    scaleZMax = (standardScaleZ / p.z) * maxScale;
    scaleZMin = (standardScaleZ / p.z) * minScale;
}

void EditorObjectScript::onPointerDown(const engine::PointerEvent& e) { Press(e.position); }
void EditorObjectScript::onDrag(const engine::PointerEvent& e) { DragFrame(e.position); }
void EditorObjectScript::onPointerUp(const engine::PointerEvent&) { Release(); }

engine::Vec3 EditorObjectScript::GetMouseAsWorldPoint() const {
    const engine::Camera* camera = engine::Camera::main(*gameObject().world());
    // Without a camera the part's own position makes the offset in `Press` zero, so a drag leaves
    // the part in place, apart from the box check.
    if (!camera) return transform().position();
    return camera->screenToWorldPoint({pointer_.x, pointer_.y, mZCoord});
}

void EditorObjectScript::Press(engine::Vec2 pointer) {
    pointer_ = pointer;
    const PlayerEditorSlots* editor = PlayerEditorSlots::editor.get();
    const PlayerEditorSlots::DragTool tool = editor ? editor->PartDragTool() : PlayerEditorSlots::DragTool{};
    if (tool.scaling) isScaling = true;
    if (tool.rotating) isRotating = true;
    if (tool.moving) {
        isMoving = true;
        const engine::Camera* camera = engine::Camera::main(*gameObject().world());
        // The depth must be set before the offset is taken, since the world point depends on it.
        // The offset keeps the grabbed spot under the pointer: a part at x = 0.2 grabbed at 0.15
        // keeps 0.05.
        mZCoord = camera ? camera->worldToScreenPoint(transform().position()).z : 0.0f;
        mOffset = transform().position() - GetMouseAsWorldPoint();
    }
    mouseReference = {pointer.x, pointer.y, 0};
}

engine::Vec3 EditorObjectScript::BackInsideBox(engine::Vec3 p) {
    // A part past a side lands a little inside it, not on it: x = 0.6 becomes 0.39, while 0.45 and
    // exactly 0.5 stay.
    if (p.x > kBoxMax.x) p.x = kBackInsideMax.x;
    if (p.x < kBoxMin.x) p.x = kBackInsideMin.x;
    if (p.y > kBoxMax.y) p.y = kBackInsideMax.y;
    if (p.y < kBoxMin.y) p.y = kBackInsideMin.y;
    if (p.z > kBoxMax.z) p.z = kBackInsideMax.z;
    if (p.z < kBoxMin.z) p.z = kBackInsideMin.z;
    return p;
}

void EditorObjectScript::DragFrame(engine::Vec2 pointer) {
    pointer_ = pointer;
    const engine::Vec3 now{pointer.x, pointer.y, 0};
    if (isMoving) {
        transform().setPosition(BackInsideBox(GetMouseAsWorldPoint() + mOffset));
        return;
    }
    if (isRotating) {
        mouseOffset = now - mouseReference;
        // Moving the reference on each frame makes this a step, not a total: 10 pixels to the
        // right turn the part by 2 * 10 * 0.1 = 2 degrees. The axis is read anew each frame,
        // unlike the mode.
        const float turn = 2 * mouseOffset.x * rotaSensitivity;
        const PlayerEditorSlots* editor = PlayerEditorSlots::editor.get();
        const PlayerEditorSlots::DragTool tool = editor ? editor->PartDragTool() : PlayerEditorSlots::DragTool{};
        rotation = {};
        if (tool.rotateX)
            rotation.x = turn;
        else if (tool.rotateY)
            rotation.y = turn;
        else if (tool.rotateZ)
            rotation.z = turn;
        transform().rotate(rotation);
        mouseReference = now;
        return;
    }
    if (isScaling) {
        // Measured from the press point: the part keeps growing while the pointer rests away.
        mouseOffset = now - mouseReference;
        // Offsets of 30 and 20 give 50, which adds 0.5% of the starting scale to each axis per
        // frame, so the proportions hold until an axis meets its limit.
        const float d = mouseOffset.x + mouseOffset.y;
        const engine::Vec3 s = transform().localScale();
        auto bounded = [d](float sensitivity, float c, float lo, float hi) {
            const float v = d * sensitivity + c;
            if (v < lo) return lo;
            if (v > hi) return hi;
            return v;
        };
        transform().setLocalScale({bounded(scaleXSensitivity, s.x, scaleXMin, scaleXMax),
                                   bounded(scaleYSensitivity, s.y, scaleYMin, scaleYMax),
                                   bounded(scaleZSensitivity, s.z, scaleZMin, scaleZMax)});
    }
}

void EditorObjectScript::Release() {
    isMoving = false;
    isScaling = false;
    isRotating = false;
}
