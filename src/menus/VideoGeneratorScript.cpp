/*
 * Makes the cinematic's set once at start, at its template's position and rotation, and keeps a
 * reference to the copy; without a template it logs an error and makes nothing.
 */
#include "menus/VideoGeneratorScript.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

void VideoGeneratorScript::start() { GenerateVideoLevel(); }

void VideoGeneratorScript::GenerateVideoLevel() {
    engine::GameObject* source = BeginVideoGO.get();
    if (!source) {
        engine::Log::error("VideoGeneratorScript: no intro set to make");
        return;
    }
    engine::GameObject& copy =
        gameObject().world()->instantiate(*source, source->transform().position(), source->transform().rotation());
    localLevelPrefab = engine::Ref<engine::GameObject>(&copy);
}
