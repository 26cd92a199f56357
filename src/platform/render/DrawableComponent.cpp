/*
 * Attaches a drawable to its world's Renderer and detaches it, with setDrawnByOwner reusing both
 * hooks.
 */
#include "platform/render/DrawableComponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace engine {

void DrawableComponent::onEnable() {
    if (drawnByOwner_) return;
    if (World* w = gameObject().world()) Renderer::of(*w).attach(*this);
}

void DrawableComponent::setDrawnByOwner(bool byOwner) {
    if (byOwner == drawnByOwner_) return;
    // Set before onEnable() runs, which would otherwise see the old value and return without
    // attaching.
    drawnByOwner_ = byOwner;
    if (!isActiveAndEnabled()) return;
    if (byOwner)
        onDisable();
    else
        onEnable();
}

void DrawableComponent::onDisable() {
    if (World* w = gameObject().world())
        if (Renderer* r = w->subsystem<Renderer>()) r->detach(*this);
}

}  // namespace engine
