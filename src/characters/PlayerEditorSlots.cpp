/*
 * Reads the parts of the editor character into the flat arrays that a slot record stores, and
 * saves or loads whole slots. The array builders all walk the list from Parts(), so entry i of the
 * types and floats 3i to 3i+2 of each triple array describe the same part, as long as the children
 * stay unchanged between calls. SaveSlot and LoadSlot turn a run-time slot number into a template
 * argument, because each slot has its own record type.
 */
#include "characters/PlayerEditorSlots.h"

#include "characters/EditorObjectScript.h"
#include "characters/SaveEditorSlot.h"
#include "characters/SlotRebuild.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

engine::Singleton<PlayerEditorSlots> PlayerEditorSlots::editor;

// Gives an empty list without a character. The pointers own nothing, so use them before the body's
// children change.
std::vector<engine::GameObject*> PlayerEditorSlots::Parts() const {
    std::vector<engine::GameObject*> parts;
    const engine::GameObject* body = localPlayer.get();
    if (!body) return parts;
    for (int i = 0; i < body->childCount(); ++i)
        if (body->child(i).getComponent<EditorObjectScript>()) parts.push_back(&body->child(i));
    return parts;
}

std::int32_t PlayerEditorSlots::GetCountOfChildren() const {
    const engine::GameObject* body = localPlayer.get();
    return body ? body->childCount() : 0;
}

std::vector<std::int32_t> PlayerEditorSlots::EditorTypeOfChild() const {
    std::vector<std::int32_t> types;
    // No null test is needed on the script, since Parts() lists only children that carry one.
    for (const engine::GameObject* part : Parts())
        types.push_back(part->getComponent<EditorObjectScript>()->editorType);
    return types;
}

template <class Read>
std::vector<float> PlayerEditorSlots::Triples(Read read) const {
    std::vector<float> values;
    for (engine::GameObject* part : Parts()) {
        const engine::Vec3 v = read(*part);
        // With three parts this gives nine floats, the second part's at indexes 3 to 5.
        values.insert(values.end(), {v.x, v.y, v.z});
    }
    return values;
}

std::vector<float> PlayerEditorSlots::EditorPositionsOfChild() const {
    return Triples([](engine::GameObject& p) { return p.transform().localPosition(); });
}

std::vector<float> PlayerEditorSlots::EditorRotationsOfChild() const {
    return Triples([](engine::GameObject& p) { return p.transform().localEulerAngles(); });
}

std::vector<float> PlayerEditorSlots::EditorScaleOfChild() const {
    return Triples([](engine::GameObject& p) { return p.transform().localScale(); });
}

std::vector<float> PlayerEditorSlots::EditorTextureOfChild() const {
    return Triples([](engine::GameObject& p) {
        // White stays when the part has no renderer or its renderer has no material.
        engine::Color c = engine::Color::white();
        if (const auto* r = p.getComponent<engine::MeshRenderer>(); r && r->sharedMaterial())
            c = r->sharedMaterial()->color();
        return engine::Vec3{c.r, c.g, c.b};
    });
}

template <class Record>
void PlayerEditorSlots::AddLoadedParts(const Record& record) {
    engine::GameObject* body = localPlayer.get();
    // hasOwner() must come first, as it guards the gameObject() call.
    engine::World* world = hasOwner() ? gameObject().world() : nullptr;
    if (!body || !world) {
        engine::Log::error("editor slot " + std::to_string(Record::kSlot) +
                           ": there is no editor character to load onto");
        return;
    }
    SlotRebuild::AddParts(*world, record, *body, *this, SlotRebuild::Colliders::Keep);
}

bool PlayerEditorSlots::SaveSlot(int slot) {
    bool saved = false;
    // The lambda runs before ForEditorSlot returns; if no slot matches, `saved` stays false.
    ForEditorSlot(slot, [this, &saved]<int N>() { saved = EditorSlotSaver<N>::Save(*this); });
    return saved;
}

void PlayerEditorSlots::LoadSlot(int slot) {
    ForEditorSlot(slot, [this]<int N>() {
        // When Load() gives no record, the character is left untouched.
        if (auto record = EditorSlotSaver<N>::Load()) AddLoadedParts(*record);
    });
}
