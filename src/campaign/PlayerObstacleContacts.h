#pragma once
// What the character's landings on campaign obstacles and its passes through their triggers
// do (ObstacleContactLink): lifts, moving grounds, booster pads, teleports, wheels, bridges and
// plates, breaking grounds, the traps set off by "OutOffGround" (spikes, timer grounds, rising
// grounds, dice, clock hands), the number puzzle, and the snap onto a cell. Every character template carries it beside
// its PlayerInteraction, whose contact rules pick the operation by the touched object's tag.
//
// Carrying: a landing on a lift, a wheel or a moving ground makes the character a child of the
// touched object, keeping its place in the world; it then moves and turns with it, the fall rule
// leaves it alone, and its next normal hop sets it free (PlayerLevelMovement). A contact that
// begins again with the object already carrying the character is not a landing and does nothing.
#include "platform/core/Behaviour.h"
#include "player/ObstacleContactLink.h"

class PlayerObstacleContacts : public engine::Behaviour<PlayerObstacleContacts>, public ObstacleContactLink {
public:
    void LandingSpotHelper(PlayerInteraction& player, engine::GameObject& other) override;
    void OutOffGroundEntered(PlayerInteraction& player, engine::GameObject& other) override;
    void StayParentReset(PlayerInteraction& player, engine::GameObject& other) override;
    void FourNumber(PlayerInteraction& player, engine::GameObject& other) override;

    void Lift(PlayerInteraction& player, engine::GameObject& other) override;
    void LiftNoPosHelp(PlayerInteraction& player, engine::GameObject& other) override;
    void JumpBooster(PlayerInteraction& player, engine::GameObject& other) override;
    void StayParent(PlayerInteraction& player, engine::GameObject& other) override;
    void Teleport(PlayerInteraction& player, engine::GameObject& other) override;
    void Wheel(PlayerInteraction& player, engine::GameObject& other) override;
    void Bridge(PlayerInteraction& player, engine::GameObject& other) override;
    void OutOffGroundHit(PlayerInteraction& player, engine::GameObject& other) override;
    void BridgeLeft(PlayerInteraction& player, engine::GameObject& other) override;
};
