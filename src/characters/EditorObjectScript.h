#pragma once
// The part component that every part template carries: the part's type code, saved with the
// character and mapped back to the template by the part catalogue, the values the template sets
// for the editor's scaling (standard scale and the scale factor bounds), and the part's side of
// a drag in the editor: a press that begins on the part moves it in the plane of the screen,
// turns it about the chosen axis or scales it, as the editor's tool mode says at the press.
//
// The scale limits and sensitivities are fixed when the part starts (so a copy takes them from
// the scale it had when it was copied); the held scale steps read the limits too.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class EditorObjectScript : public engine::Behaviour<EditorObjectScript> {
public:
    // Factor bounds used when the template leaves them 0.
    static constexpr float kDefaultMaxScale = 1.2f;
    static constexpr float kDefaultMinScale = 0.5f;
    static constexpr float kRotaSensitivity = 0.1f;
    static constexpr float kScaleSensitivity = 0.0001f;
    // The world box a moved part is kept in, and where a part dragged past a side is put back.
    static constexpr engine::Vec3 kBoxMin{-0.5f, 0.5f, -0.5f};
    static constexpr engine::Vec3 kBoxMax{0.5f, 1.6f, 0.5f};
    static constexpr engine::Vec3 kBackInsideMin{-0.39f, 0.51f, -0.49f};
    static constexpr engine::Vec3 kBackInsideMax{0.39f, 1.59f, 0.49f};

    std::int32_t editorType = 0;
    float maxScale = 0.0f;
    float minScale = 0.0f;
    float standardScaleX = 1.0f;
    float standardScaleY = 1.0f;
    float standardScaleZ = 1.0f;
    float rotaSensitivity = 0.0f;
    float scaleXSensitivity = 0.0f;
    float scaleYSensitivity = 0.0f;
    float scaleZSensitivity = 0.0f;
    float scaleXMax = 0.0f;
    float scaleXMin = 0.0f;
    float scaleYMax = 0.0f;
    float scaleYMin = 0.0f;
    float scaleZMax = 0.0f;
    float scaleZMin = 0.0f;
    engine::Vec3 mouseReference{};
    engine::Vec3 mouseOffset{};
    engine::Vec3 rotation{};
    bool isScaling = false;
    bool isRotating = false;
    bool isMoving = false;
    engine::Vec3 mOffset{};
    float mZCoord = 0.0f;

    engine::Vec3 StandardScale() const { return {standardScaleX, standardScaleY, standardScaleZ}; }
    void SetStandardScale(engine::Vec3 s);
    engine::Vec3 ScaleMax() const { return {scaleXMax, scaleYMax, scaleZMax}; }
    engine::Vec3 ScaleMin() const { return {scaleXMin, scaleYMin, scaleZMin}; }

    // The creation step: sensitivities from the local scale now, the scale limits from the
    // standard scale over the parent's scale.
    void start() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    // The world point the main camera maps (pointer x, pointer y, `mZCoord`) to.
    engine::Vec3 GetMouseAsWorldPoint() const;
    // A press at a pointer position with the editor's tool mode, and one frame of the drag.
    void Press(engine::Vec2 pointer);
    void DragFrame(engine::Vec2 pointer);
    void Release();

    // Puts a world position that lies past a side of the part box back inside it.
    static engine::Vec3 BackInsideBox(engine::Vec3 p);

private:
    engine::Vec2 pointer_{};
};
