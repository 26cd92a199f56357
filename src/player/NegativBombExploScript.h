#pragma once
// The negative blast: for 0.1 s its trigger volume empties every filled colour cube it overlaps;
// in Pattern mode each cube also rises back and counts again towards the board. It never ends a
// round.
#include <memory>

#include "controller/GameColours.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

class NegativBombExploScript : public engine::Behaviour<NegativBombExploScript> {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;
    static const engine::MethodTable<NegativBombExploScript>& methods();

    static constexpr float kLifetime = 0.1f;

    MaterialRef redUnfilled;
    MaterialRef greenUnfilled;
    MaterialRef blueUnfilled;
    MaterialRef orangeUnfilled;
    MaterialRef pinkUnfilled;
    MaterialRef yellowUnfilled;
    MaterialRef tourquoisUnfilled;
    MaterialRef violetUnfilled;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void DestroyYourself();

    // The unfilled material of cube kind 1 to 8; none for any other number.
    MaterialRef UnfilledMaterial(int kind) const;
    MaterialRef& Unfilled(GameColour c);
    // All eight from a set indexed by colour.
    void AssignUnfilled(const ColourArray<MaterialRef>& unfilled);
};
