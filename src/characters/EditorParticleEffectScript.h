#pragma once
// An effect part that releases a small tumbling cube in its colour every second; the cubes are
// left where they were released (they do not follow the part) and rise 3 over their 5 s.
#include "characters/EditorCubeDrop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EditorParticleEffectScript : public engine::Behaviour<EditorParticleEffectScript> {
public:
    static constexpr EditorCubeDrop kDrop{true, 0.2f};

    static const engine::MethodTable<EditorParticleEffectScript>& methods();

    // The template of the released cube (set on the part template).
    engine::Ref<engine::GameObject> object1;

    void start() override { DropCube(); }
    void DropCube();
};
