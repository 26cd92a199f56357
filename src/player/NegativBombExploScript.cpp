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

NegativBombExploScript::MaterialRef NegativBombExploScript::UnfilledMaterial(int kind) const {
    switch (kind) {
        case 1: return redUnfilled;
        case 2: return greenUnfilled;
        case 3: return blueUnfilled;
        case 4: return orangeUnfilled;
        case 5: return pinkUnfilled;
        case 6: return yellowUnfilled;
        case 7: return tourquoisUnfilled;
        case 8: return violetUnfilled;
        default: return nullptr;
    }
}

void NegativBombExploScript::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& cube = other.gameObject();
    const int kind = ColoredCubeScript::KindOfTag(cube.tag());
    if (kind == 0) return;
    auto* script = cube.getComponent<ColoredCubeScript>();
    if (!script || !script->touched) return;
    if (auto* renderer = cube.getComponent<engine::MeshRenderer>())
        if (MaterialRef unfilled = UnfilledMaterial(kind)) renderer->setMaterial(unfilled);
    script->touched = false;
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->endlessGame) {
        script->MoveBack();
        gm->cubeNumberTillWin += 1;
    }
}
