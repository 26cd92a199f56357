#pragma once
// Finding the implementer of one of the player's link interfaces: an object's own components
// first (when given), then the controller, then any component of the scene.
#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace player_links {

template <class T>
T* Find(const engine::GameObject* own, engine::World* world) {
    if (own)
        if (T* t = own->getComponent<T>()) return t;
    if (T* t = dynamic_cast<T*>(GameManager::instance.get())) return t;
    return world ? world->findComponent<T>(true) : nullptr;
}

}  // namespace player_links
