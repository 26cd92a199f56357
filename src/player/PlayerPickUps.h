#pragma once
// Collecting the pick-ups: the character's contact rule hands each touched pick-up here by its
// tag. A pick-up plays its sound (the negative bomb has none), is pushed up once, is removed
// 0.32 s later and takes effect at once. Every character template carries this component.
//
// A pick-up is collected once: further contacts while it flies off are ignored.
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "player/PickUpContactLink.h"

class PlayerPickUps : public engine::Behaviour<PlayerPickUps>, public PickUpContactLink {
public:
    static constexpr engine::Vec3 kFlyForce{0, 350, 0};
    static constexpr float kRemoveDelay = 0.32f;

    void PickUp(PlayerInteraction& player, engine::GameObject& pickUp, std::string_view tag) override;

    // True from the contact that collects `pickUp` until it is gone.
    bool Collecting(const engine::GameObject& pickUp) const;

private:
    void Effect(engine::GameObject& pickUp, std::string_view tag);
    std::vector<engine::Ref<engine::GameObject>> collecting_;
};
