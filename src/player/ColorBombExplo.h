#pragma once
// The colour blast: for 0.1 s its trigger volume fills every unfilled colour cube it overlaps,
// whatever the cube's colour, and counts each one as the running mode counts a right landing.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace engine {
class GameObject;
}
class ColoredCubeScript;

class ColorBombExplo : public engine::Behaviour<ColorBombExplo> {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;
    static const engine::MethodTable<ColorBombExplo>& methods();

    static constexpr float kLifetime = 0.1f;

    MaterialRef redFilled;
    MaterialRef greenFilled;
    MaterialRef blueFilled;
    MaterialRef orangeFilled;
    MaterialRef pinkFilled;
    MaterialRef yellowFilled;
    MaterialRef tourquoisFilled;
    MaterialRef violetFilled;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void DestroyYourself();

    // The filled material of cube kind 1 to 8; none for any other number.
    MaterialRef FilledMaterial(int kind) const;

private:
    void CountFilledCube(engine::GameObject& cube, ColoredCubeScript& script);
};
