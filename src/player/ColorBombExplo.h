#pragma once
// The colour blast: for 0.1 s its trigger volume fills every unfilled colour cube it overlaps,
// whatever the cube's colour, and counts each one as the running mode counts a right landing.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "player/FilledMaterials.h"

namespace engine {
class GameObject;
}
class ColoredCubeScript;

// The filled materials (`redFilled` ... `violetFilled`) come from `FilledMaterials`.
class ColorBombExplo : public engine::Behaviour<ColorBombExplo>, public FilledMaterials {
public:
    static const engine::MethodTable<ColorBombExplo>& methods();

    static constexpr float kLifetime = 0.1f;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void DestroyYourself();

private:
    void CountFilledCube(engine::GameObject& cube, ColoredCubeScript& script);
};
