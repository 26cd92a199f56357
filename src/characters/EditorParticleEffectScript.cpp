/*
 * `DropCube` books its own next call by the name in `methods()`, even when `object1` is unset and
 * no cube appears.
 */
#include "characters/EditorParticleEffectScript.h"

const engine::MethodTable<EditorParticleEffectScript>& EditorParticleEffectScript::methods() {
    static const engine::MethodTable<EditorParticleEffectScript> t{{"DropCube", &EditorParticleEffectScript::DropCube}};
    return t;
}

void EditorParticleEffectScript::DropCube() {
    kDrop.Drop(*this, object1.get());
    invoke("DropCube", EditorCubeDrop::kEvery);
}
