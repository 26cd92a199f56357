/*
 * Releases a cube at the start, then books each next release by name, so the calls form a chain
 * one second apart.
 */
#include "characters/EditorParticleEffect02Script.h"

const engine::MethodTable<EditorParticleEffect02Script>& EditorParticleEffect02Script::methods() {
    static const engine::MethodTable<EditorParticleEffect02Script> t{
        {"DropCube", &EditorParticleEffect02Script::DropCube}};
    return t;
}

void EditorParticleEffect02Script::DropCube() {
    kDrop.Drop(*this, object1.get());
    invoke("DropCube", EditorCubeDrop::kEvery);
}
