/*
 * Matches a saved record, held as parallel arrays, against the parts a body already has and
 * creates copies for the rest. AddParts walks the record once, picks a target object for each
 * entry, then gives every target the same treatment: transform, colour and, if asked, the collider
 * switch. Colour and SwitchColliderOff hold no state and work on a single part.
 */
#include "characters/SlotRebuild.h"

#include <algorithm>
#include <string>

#include "characters/EditorObjectScript.h"
#include "characters/PartCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Entry i lies at 3i to 3i + 2, so entry 2 reads values 6, 7 and 8. The caller keeps i below size
// / 3.
engine::Vec3 triple(const std::vector<float>& values, size_t i) {
    return {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
}

}  // namespace

std::vector<engine::GameObject*> SlotRebuild::AddParts(engine::World& world, const std::vector<std::int32_t>& types,
                                                       const std::vector<float>& positions,
                                                       const std::vector<float>& rotations,
                                                       const std::vector<float>& scales,
                                                       const std::vector<float>& colours, engine::GameObject& body,
                                                       const PartCatalogue& catalogue, Colliders colliders) {
    // Records are checked when they are read; a shorter float array still never reads past its end.
    size_t n = types.size();
    // Integer division drops an incomplete last triple: 5 types with 14 positions give n = 4.
    for (const auto* values : {&positions, &rotations, &scales, &colours}) n = std::min(n, values->size() / 3);
    // A record saved from a body keeps the body's own parts too: those parts, in the record's
    // order, take the saved values instead of being added a second time.
    std::vector<engine::GameObject*> own;
    // Collected before the loop, as that loop adds children to the same body and new copies must
    // not count as its own parts.
    for (int c = 0; c < body.childCount(); ++c)
        if (body.child(c).getComponent<EditorObjectScript>()) own.push_back(&body.child(c));
    size_t nextOwn = 0;
    std::vector<engine::GameObject*> parts;
    parts.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* target = nullptr;
        // nextOwn moves only on a match. With own parts of types 3 and 7 and a record of 3, 5, 7,
        // the 5 becomes a new copy and the 7 still finds its own part.
        if (nextOwn < own.size() && own[nextOwn]->getComponent<EditorObjectScript>()->editorType == types[i])
            target = own[nextOwn++];
        const engine::GameObject* source = target ? nullptr : catalogue.LoadEditorObjects(types[i]);
        if (!target && !source) {
            engine::Log::error("no part template for part type " + std::to_string(types[i]) + "; the part is left out");
            // A skipped entry leaves no gap in the result, so indices in the returned list can be
            // lower than those in the record.
            continue;
        }
        if (!target) {
            target = &world.instantiate(*source);
            target->setParent(&body, true);
        }
        engine::GameObject& part = *target;
        // Set after the parenting above, because the saved values are relative to the body.
        part.transform().setLocalPosition(triple(positions, i));
        part.transform().setLocalEulerAngles(triple(rotations, i));
        part.transform().setLocalScale(triple(scales, i));
        const engine::Vec3 rgb = triple(colours, i);
        Colour(part, {rgb.x, rgb.y, rgb.z, 1.0f});
        if (colliders == Colliders::SwitchOff) SwitchColliderOff(part);
        parts.push_back(&part);
    }
    return parts;
}

void SlotRebuild::Colour(engine::GameObject& part, engine::Color colour) {
    if (auto* r = part.getComponent<engine::MeshRenderer>()) r->material().setColor(colour);
    for (int c = 0; c < part.childCount(); ++c)
        if (auto* r = part.child(c).getComponent<engine::MeshRenderer>()) r->material().setColor(colour);
}

void SlotRebuild::SwitchColliderOff(engine::GameObject& part) {
    // A part with both colliders has only its box switched off.
    if (auto* box = part.getComponent<engine::BoxCollider>()) {
        box->setEnabled(false);
    } else if (auto* mesh = part.getComponent<engine::MeshCollider>()) {
        mesh->setEnabled(false);
    }
}
