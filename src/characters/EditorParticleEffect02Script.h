#pragma once
// An effect part that keeps a small tumbling cube in its colour growing out of it every second;
// the cubes are its children, so they move and go with the part.
#include "characters/EditorCubeDrop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EditorParticleEffect02Script : public engine::Behaviour<EditorParticleEffect02Script> {
public:
    static constexpr EditorCubeDrop kDrop{false, 0.5f};

    static const engine::MethodTable<EditorParticleEffect02Script>& methods();

    // The template of the released cube (set on the part template).
    engine::Ref<engine::GameObject> object1;

    void start() override { DropCube(); }
    void DropCube();
};
