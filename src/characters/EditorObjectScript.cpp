#include "characters/EditorObjectScript.h"

void EditorObjectScript::SetStandardScale(engine::Vec3 s) {
    standardScaleX = s.x;
    standardScaleY = s.y;
    standardScaleZ = s.z;
}
