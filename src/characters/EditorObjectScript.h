#pragma once
// The part component that every part template carries: the part's type code, saved with the
// character and mapped back to the template by the part catalogue, and the values the template
// sets for the editor's scaling (standard scale and the scale factor bounds).
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class EditorObjectScript : public engine::Behaviour<EditorObjectScript> {
public:
    // Factor bounds used when the template leaves them 0.
    static constexpr float kDefaultMaxScale = 1.2f;
    static constexpr float kDefaultMinScale = 0.5f;

    std::int32_t editorType = 0;
    float maxScale = 0.0f;
    float minScale = 0.0f;
    float standardScaleX = 1.0f;
    float standardScaleY = 1.0f;
    float standardScaleZ = 1.0f;

    engine::Vec3 StandardScale() const { return {standardScaleX, standardScaleY, standardScaleZ}; }
    void SetStandardScale(engine::Vec3 s);
};
