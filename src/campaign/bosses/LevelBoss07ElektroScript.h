#pragma once
// A flickering part of level 35: its object blinks off and on every 0.23 s for its whole life. A
// second cycle, a half turn about y and back, is there for the scene to start.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

class LevelBoss07ElektroScript : public engine::Behaviour<LevelBoss07ElektroScript> {
public:
    static const engine::MethodTable<LevelBoss07ElektroScript>& methods();

    static constexpr float kBlink = 0.23f;

    engine::Ref<engine::MeshRenderer> mR;

    void start() override;

    void MeshRendererOff();
    void MeshRendererOn();
    void RotateTo60();
    void RotateBack();
};
