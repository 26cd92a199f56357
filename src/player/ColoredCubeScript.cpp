/*
 * Shows a cube as filled or empty according to the running mode, and translates between cube tags
 * and colour codes through the shared colour table. The two move methods change only the look;
 * `touched` stays with the callers, apart from its reset in `start`.
 */
#include "player/ColoredCubeScript.h"

#include "controller/GameColours.h"
#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<ColoredCubeScript>& ColoredCubeScript::methods() {
    static const engine::MethodTable<ColoredCubeScript> t{
        {"MoveDown", &ColoredCubeScript::MoveDown},
        {"MoveBack", &ColoredCubeScript::MoveBack},
    };
    return t;
}

void ColoredCubeScript::start() { touched = false; }

void ColoredCubeScript::SetRendererOn(bool on) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->setEnabled(on);
}

void ColoredCubeScript::MoveDown() {
    const GameManager* gm = GameManager::instance.get();
    // The hiding mode is tested first and so wins over the Remember challenge. With no game
    // manager the cube sinks, from 0.1 to -0.8 in local height.
    if (gm && gm->RendererOffWhenCubeIsTouched())
        SetRendererOn(false);  // the colliders stay
    else if (gm && gm->RememberChallengeTrue())
        SetRendererOn(true);
    else
        engine::Tween::moveLocalY(gameObject(), kSunkHeight, kMoveTime);

    if (SoundManagerScript* sound = SoundManagerScript::instance.get())
        SoundManagerScript::PlayEffect(sound->colorCubePickup);
}

void ColoredCubeScript::MoveBack() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->RendererOffWhenCubeIsTouched())
        SetRendererOn(true);
    else
        engine::Tween::moveLocalY(gameObject(), kRestHeight, kMoveTime);
}

// The inverse of `TagOfKind` for table rows; callers can read 0 as "not a colour cube".
int ColoredCubeScript::KindOfTag(std::string_view tag) {
    for (const GameColourRow& row : kGameColourTable)
        if (row.cubeTag == tag) return code(row.colour);
    return 0;
}

std::string_view ColoredCubeScript::TagOfKind(int kind) {
    const GameColourRow* row = rowOfCode(kind);
    return row ? row->cubeTag : std::string_view{};
}
