#pragma once
// The effects of touching the campaign obstacles, one operation per tag (and per kind of
// contact where a tag has two). The contact rules pick the operation; the implementer looks up
// the obstacle's components on `other` and must treat a missing one as nothing to do. The game's
// implementer is PlayerObstacleContacts (campaign/), which every character template carries; a
// test may put another on the character or anywhere in the scene.
//
// `player.pLM` is none outside campaign play. The three operations that need it
// (StayParentReset, JumpBooster, StayParent) are only called while it is set; the others may see
// it none.
namespace engine {
class GameObject;
}
class PlayerInteraction;

class ObstacleContactLink {
public:
    virtual ~ObstacleContactLink() = default;

    // Trigger contacts.
    virtual void LandingSpotHelper(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void OutOffGroundEntered(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void StayParentReset(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void FourNumber(PlayerInteraction& player, engine::GameObject& other) = 0;

    // Collision contacts.
    virtual void Lift(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void LiftNoPosHelp(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void JumpBooster(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void StayParent(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void Teleport(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void Wheel(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void Bridge(PlayerInteraction& player, engine::GameObject& other) = 0;
    virtual void OutOffGroundHit(PlayerInteraction& player, engine::GameObject& other) = 0;
    // The end of a collision contact with a "Bridge" object.
    virtual void BridgeLeft(PlayerInteraction& player, engine::GameObject& other) = 0;
};
