/*
 * Registers the light with its world's renderer while enabled. Without a world neither hook acts,
 * and detaching is skipped when no Renderer subsystem exists.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace engine {

Vec3 Light::direction() const { return transform().forward(); }

void Light::onEnable() {
    if (World* w = gameObject().world()) Renderer::of(*w).attachLight(*this);
}

void Light::onDisable() {
    if (World* w = gameObject().world())
        if (Renderer* r = w->subsystem<Renderer>()) r->detachLight(*this);
}

}  // namespace engine
