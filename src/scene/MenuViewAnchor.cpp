/*
 * Finds a camera under the world's roots and copies its position and rotation once on waking, so
 * later camera movement is not followed.
 */
#include "scene/MenuViewAnchor.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace scene {

void MenuViewAnchor::awake() {
    engine::GameObject* camera = nullptr;
    for (const auto& root : gameObject().world()->roots()) {
        for (engine::Camera* c : root->getComponentsInChildren<engine::Camera>(true)) {
            if (c->gameObject().compareTag("MainCamera")) {
                camera = &c->gameObject();
                break;
            }
            // Only a fallback: a tagged camera found later, under this root or another, replaces
            // it.
            if (!camera) camera = &c->gameObject();
        }
        if (camera && camera->compareTag("MainCamera")) break;
    }
    if (!camera) return;
    transform().setPositionAndRotation(camera->transform().position(), camera->transform().rotation());
}

}  // namespace scene
