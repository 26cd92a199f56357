#include "player/ColoredCubeScript.h"

#include <array>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr std::array<std::string_view, 8> kTags = {"RedCube",  "GreenCube",  "BlueCube",      "OrangeCube",
                                                   "PinkCube", "YellowCube", "TourquoisCube", "VioletCube"};

bool RememberRuns(const GameManager& gm) { return gm.easyRememberGame || gm.middleRememberGame; }

bool HidingMode(const GameManager& gm) {
    return (gm.levelGame || gm.snakeGame || gm.swappedGame) && !RememberRuns(gm);
}

}  // namespace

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
    if (gm && HidingMode(*gm))
        SetRendererOn(false);  // the colliders stay
    else if (gm && RememberRuns(*gm))
        SetRendererOn(true);
    else
        engine::Tween::moveLocalY(gameObject(), kSunkHeight, kMoveTime);

    if (SoundManagerScript* sound = SoundManagerScript::instance.get())
        SoundManagerScript::PlayEffect(sound->colorCubePickup);
}

void ColoredCubeScript::MoveBack() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && HidingMode(*gm))
        SetRendererOn(true);
    else
        engine::Tween::moveLocalY(gameObject(), kRestHeight, kMoveTime);
}

int ColoredCubeScript::KindOfTag(std::string_view tag) {
    for (size_t i = 0; i < kTags.size(); ++i)
        if (kTags[i] == tag) return static_cast<int>(i) + 1;
    return 0;
}

std::string_view ColoredCubeScript::TagOfKind(int kind) {
    if (kind < 1 || kind > static_cast<int>(kTags.size())) return {};
    return kTags[static_cast<size_t>(kind - 1)];
}
