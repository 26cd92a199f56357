#pragma once
// A part that spins without end about the vertical axis from the moment it exists, in the editor
// and in play: four steps, each of which ends the turn of the step before, starts a relative turn
// of about 100 degrees over `rotationTime` and calls the next step by name 0.35 s later.
#include "platform/core/Behaviour.h"

class EditorBoss07LightningScript : public engine::Behaviour<EditorBoss07LightningScript> {
public:
    static constexpr float kRotationTime = 0.5f;
    static constexpr float kOverlap = 0.15f;
    static constexpr float kTurn = 100.0f;

    static const engine::MethodTable<EditorBoss07LightningScript>& methods();

    float rotationTime = 0.0f;

    void start() override;
    void RotateTo90();
    void RotateTo180();
    void RotateTo270();
    void RotateTo360();

private:
    void Turn(const char* next);
};
