/*
 * Empties filled colour cubes that enter the blast's trigger, then removes the blast after a short
 * life. A cube's tag gives its kind, the kind picks the unfilled material, and the cube's own
 * script holds the filled flag that decides whether anything happens. In Pattern mode the emptied
 * cube is also raised and added back to the count still to be filled.
 */
#include "player/NegativBombExploScript.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"

const engine::MethodTable<NegativBombExploScript>& NegativBombExploScript::methods() {
    static const engine::MethodTable<NegativBombExploScript> t{
        {"DestroyYourself", &NegativBombExploScript::DestroyYourself},
    };
    return t;
}

void NegativBombExploScript::start() { invoke("DestroyYourself", kLifetime); }

void NegativBombExploScript::DestroyYourself() { engine::destroy(gameObject()); }

namespace {

using Field = NegativBombExploScript::MaterialRef NegativBombExploScript::*;

// Indexed by colour, so the order must match the colour table's index, not just the declarations.
constexpr ColourArray<Field> kUnfilledFields = {{
    &NegativBombExploScript::redUnfilled,
    &NegativBombExploScript::greenUnfilled,
    &NegativBombExploScript::blueUnfilled,
    &NegativBombExploScript::orangeUnfilled,
    &NegativBombExploScript::pinkUnfilled,
    &NegativBombExploScript::yellowUnfilled,
    &NegativBombExploScript::tourquoisUnfilled,
    &NegativBombExploScript::violetUnfilled,
}};

}  // namespace

NegativBombExploScript::MaterialRef& NegativBombExploScript::Unfilled(GameColour c) {
    return this->*kUnfilledFields[c];
}

NegativBombExploScript::MaterialRef NegativBombExploScript::UnfilledMaterial(int kind) const {
    const GameColourRow* row = rowOfCode(kind);
    return row ? this->*kUnfilledFields[row->colour] : nullptr;
}

void NegativBombExploScript::AssignUnfilled(const ColourArray<MaterialRef>& unfilled) {
    for (const GameColourRow& row : kGameColourTable) Unfilled(row.colour) = unfilled[row.colour];
}

void NegativBombExploScript::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& cube = other.gameObject();
    const int kind = ColoredCubeScript::KindOfTag(cube.tag());
    if (kind == 0) return;
    auto* script = cube.getComponent<ColoredCubeScript>();
    // Cubes that are already empty are left alone, since they are still part of the count.
    if (!script || !script->touched) return;
    // A missing renderer or material only skips the new look; the cube is emptied regardless.
    if (auto* renderer = cube.getComponent<engine::MeshRenderer>())
        if (MaterialRef unfilled = UnfilledMaterial(kind)) renderer->setMaterial(unfilled);
    // Cleared before counting, so a second contact with the same cube stops at the test above and
    // cannot add it twice.
    script->touched = false;
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->endlessGame) {
        script->MoveBack();
        // With 4 cubes left, emptying one makes it 5.
        gm->cubeNumberTillWin += 1;
    }
}
