#pragma once
// The generator of the first Play's cinematic: when it starts it makes the cinematic's set from
// its template, which then plays by itself.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class VideoGeneratorScript : public engine::Behaviour<VideoGeneratorScript> {
public:
    // The set with every actor (a template).
    engine::Ref<engine::GameObject> BeginVideoGO;
    // The copy made from it, kept for the life of the scene.
    engine::Ref<engine::GameObject> localLevelPrefab;

    void start() override;
    // Copies `BeginVideoGO` at the template's own pose, with no parent.
    void GenerateVideoLevel();
};
