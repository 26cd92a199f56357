/*
 * Makes one cube, sets off its whole life as timed tweens and books its destruction, so no later
 * update has to drive it. Placement comes first, then scale, spin and rise, then the colour. The
 * returned pointer must not be used past the cube's 5 s.
 */
#include "characters/EditorCubeDrop.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

engine::GameObject* EditorCubeDrop::Drop(engine::Component& from, const engine::GameObject* cube) const {
    if (!cube) return nullptr;
    engine::World& world = *from.gameObject().world();
    const engine::Vec3 at = from.transform().position();
    engine::GameObject* made = nullptr;
    if (loose) {
        const float rx = engine::Random::range(-kScatter, kScatter);
        const float ry = engine::Random::range(-kScatter, kScatter);
        const float rz = engine::Random::range(-kScatter, kScatter);
        made = &world.instantiate(*cube, at + engine::Vec3{rx, ry, rz}, engine::Quat::identity());
    } else {
        made = &world.instantiate(*cube, at, engine::Quat::identity());
        made->setParent(&from.gameObject(), true);
    }
    engine::GameObject& c = *made;
    engine::Tween::scale(c, grownScale, kGrowTime);
    // Runs from 4 s to 5 s, ending as the cube is destroyed; the delay keeps it clear of the
    // growth, which ends at 1 s.
    engine::Tween::scale(c, kShrunk, kGrowTime).delay(kShrinkDelay);
    auto angle = [] { return static_cast<float>(engine::Random::range(1, 360)); };
    const float g = angle(), h = angle(), l = angle(), m = angle(), o = angle(), r = angle();
    c.transform().rotate({g, h, l});
    engine::Tween::rotateBy(c, {m, o, r}, kLife);
    // The target is a height, not a distance: for a part at y = 1 the cube ends at 4, wherever
    // between 0.8 and 1.2 it began.
    if (loose) engine::Tween::moveLocalY(c, at.y + kRise, kLife);
    const auto* own = from.gameObject().getComponent<engine::MeshRenderer>();
    auto* renderer = c.getComponent<engine::MeshRenderer>();
    if (own && own->sharedMaterial() && renderer) renderer->material().setColor(own->sharedMaterial()->color());
    world.destroy(c, kLife);
    return made;
}
