/*
 * A contact enters through PickUp, which drops expired entries from collecting_, ignores a pick-up
 * already listed there, and otherwise starts its sound, its push and its delayed removal before
 * Effect applies the result. Effect picks by tag: the two bombs act through a component on the
 * pick-up itself, and the other known tags call the GameManager.
 */
#include "player/PlayerPickUps.h"

#include <algorithm>
#include <string>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/ColorBombScript.h"
#include "player/NegativBombScript.h"

namespace {

// The sound of a pick-up's tag; none for the negative bomb.
SoundManagerScript::Source SoundManagerScript::*SoundOf(std::string_view tag) {
    // The result is a pointer to a member, so the sound can be chosen before it is known whether a
    // sound manager exists.
    if (tag == "Coin") return &SoundManagerScript::coinPickup;
    if (tag == "negativBomb") return nullptr;
    return &SoundManagerScript::powerUpSound;
}

}  // namespace

bool PlayerPickUps::Collecting(const engine::GameObject& pickUp) const {
    // Compares object identity, not tags, so two coins touched together both count. An expired
    // reference yields null and matches nothing.
    return std::any_of(collecting_.begin(), collecting_.end(),
                       [&pickUp](const engine::Ref<engine::GameObject>& r) { return r.get() == &pickUp; });
}

void PlayerPickUps::PickUp(PlayerInteraction&, engine::GameObject& pickUp, std::string_view tag) {
    // A second contact in the pick-up's last moments (another collider of the character, or the
    // pick-up flying through it again) would pay out twice.
    std::erase_if(collecting_, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (Collecting(pickUp)) return;
    // Listed before the effect runs, so a contact raised while the effect is under way is already
    // ignored.
    collecting_.emplace_back(&pickUp);

    if (auto sound = SoundOf(tag))
        if (SoundManagerScript* manager = SoundManagerScript::instance.get())
            SoundManagerScript::PlayEffect(manager->*sound);

    if (auto* body = pickUp.getComponent<engine::Rigidbody>())
        body->addForce(kFlyForce, engine::ForceMode::Force);
    else
        engine::Log::once(
            "pick-up without body/" + std::string(tag),
            "PlayerPickUps: a \"" + std::string(tag) + "\" pick-up has no rigid body; it does not fly up");
    // The removal is delayed, so the object and its components are still there for Effect below.
    if (engine::World* world = pickUp.world()) world->destroy(pickUp, kRemoveDelay);

    Effect(pickUp, tag);
}

void PlayerPickUps::Effect(engine::GameObject& pickUp, std::string_view tag) {
    if (tag == "colorBomb") {
        if (auto* bomb = pickUp.getComponent<ColorBombScript>())
            bomb->InstantiateColorBombExplo();
        else
            engine::Log::error("PlayerPickUps: a \"colorBomb\" pick-up has no ColorBombScript");
        // The bombs return before the controller is looked up, so they work without a GameManager.
        return;
    }
    if (tag == "negativBomb") {
        if (auto* bomb = pickUp.getComponent<NegativBombScript>())
            bomb->InstantiateNegativBombExplo();
        else
            engine::Log::error("PlayerPickUps: a \"negativBomb\" pick-up has no NegativBombScript");
        return;
    }
    GameManager* gm = GameManager::instance.get();
    // By now the pick-up is already listed and due for removal, so without a controller its effect
    // is lost and another contact does not retry it.
    if (!gm) {
        engine::Log::error("PlayerPickUps: no controller for the \"" + std::string(tag) + "\" pick-up");
        return;
    }
    if (tag == "Coin")
        gm->IncreaseCoins();
    else if (tag == "magnet")
        gm->MagnetActivation();
    else if (tag == "paintbrush")
        gm->PaintbrushActivation();
    else if (tag == "highscoreMultiplier")
        gm->SnakeMultiplierActivation();
    else if (tag == "highscorePatternMultiplier")
        gm->PatternMultiplierActivation();
    else if (tag == "highscorePointer")
        gm->IncreasePowerUpPointerHighscore();
    else if (tag == "clock")
        gm->ClockPowerUpPickUp();
    else
        engine::Log::error("PlayerPickUps: \"" + std::string(tag) + "\" is no pick-up tag");
}
