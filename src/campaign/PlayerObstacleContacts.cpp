/*
 * Answers the character's contacts by looking for an obstacle's script on the touched object, or
 * above it for wheels and puzzles, and starting its action. The handlers keep no state of their
 * own: who carries the character is the parent of its object, which Carry sets and Riding tests,
 * and the mode for hopping on a moving ground is a flag on the movement. Where one tag covers
 * several obstacles, the first script found decides.
 */
#include "campaign/PlayerObstacleContacts.h"

#include <string>
#include <string_view>

#include "campaign/obstacles/LevelActivatorSpikesScript.h"
#include "campaign/obstacles/LevelBreakableGroundScript.h"
#include "campaign/obstacles/LevelBridgeScript.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelFallingDiceScript.h"
#include "campaign/obstacles/LevelFourNumberChildScript.h"
#include "campaign/obstacles/LevelFourNumberScript.h"
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"
#include "campaign/obstacles/LevelLiftScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/LevelOutOffGroundScript.h"
#include "campaign/obstacles/LevelTeleportScript.h"
#include "campaign/obstacles/LevelTimerGroundClockHandScript.h"
#include "campaign/obstacles/LevelTimerGroundScript.h"
#include "campaign/obstacles/LevelWheelScript.h"
#include "campaign/obstacles/TrapParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/JumpBoosterScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"

namespace {

void Carry(PlayerInteraction& player, engine::GameObject& by) { player.gameObject().setParent(&by, true); }

// While an object carries the character, the physics may lose and find their contact again as
// the object turns or stops under it. That is no landing: it must not send a lift back or turn
// a wheel again.
bool Riding(const PlayerInteraction& player, const engine::GameObject& on) {
    // Only the direct parent counts. A character carried by one lift that touches another is not
    // riding that one, so the contact is a landing and the second lift takes it over.
    return player.gameObject().parent() == &on;
}

// The key holds the tag and the missing part but not the object, so ten objects with the same lack
// give one log line.
void Lacking(std::string_view tag, std::string_view what) {
    const std::string key = "obstacle contact/" + std::string(tag) + "/" + std::string(what);
    engine::Log::once(key, "PlayerObstacleContacts: a \"" + std::string(tag) + "\" object without " +
                               std::string(what) + "; the contact does nothing");
}

}  // namespace

// ---- triggers ------------------------------------------------------------------------------------

void PlayerObstacleContacts::LandingSpotHelper(PlayerInteraction& player, engine::GameObject& other) {
    player.SnapOntoCell(other);
}

void PlayerObstacleContacts::StayParentReset(PlayerInteraction& player, engine::GameObject& other) {
    engine::GameObject& character = player.gameObject();
    // The parent is the only link to the ground that carries the character, so its script has to
    // be switched off before the parent is cleared.
    if (engine::GameObject* ground = character.parent())
        if (auto* mover = ground->getComponent<LevelMovingGroundStayParentScript>()) mover->setEnabled(false);
    character.setParent(nullptr, true);
    if (PlayerLevelMovement* movement = player.pLM.get()) movement->isParentJumpingTrue = false;
    // Comes last, when the character is no longer a child of the moving ground and the snap is not
    // carried along with it.
    player.SnapOntoCell(other);
}

// Rising grounds and dice lose their box collider before they start, so passing through the box
// again does not start them twice while it is off. A clock hand keeps its collider and is told to
// turn at each entry.
void PlayerObstacleContacts::OutOffGroundEntered(PlayerInteraction&, engine::GameObject& other) {
    if (auto* ground = other.getComponent<LevelOutOffGroundScript>()) {
        obstacles::SetBoxCollider(other, false);
        return ground->MoveToEndYPos();
    }
    if (auto* die = other.getComponent<LevelFallingDiceScript>()) {
        obstacles::SetBoxCollider(other, false);
        return die->GetMomentum();
    }
    if (auto* hand = other.getComponent<LevelTimerGroundClockHandScript>()) return hand->RotateNow();
    Lacking("OutOffGround", "a rising ground, die or clock hand");
}

void PlayerObstacleContacts::FourNumber(PlayerInteraction&, engine::GameObject& other) {
    auto* tile = other.getComponent<LevelFourNumberChildScript>();
    auto* puzzle = other.getComponentInParent<LevelFourNumberScript>();
    if (!tile || !puzzle) return Lacking("FourNumber", "a number tile in a puzzle");
    tile->isTouched = true;
    // The number goes in under the tile's slot before CheckNumbers runs, so the check already
    // counts the tile just touched. The tile's scheduled calls are cancelled in between.
    puzzle->Store(tile->Slot(), tile->currentNumber);
    tile->cancelInvoke();
    puzzle->CheckNumbers();
}

// ---- landings ------------------------------------------------------------------------------------

void PlayerObstacleContacts::Lift(PlayerInteraction& player, engine::GameObject& other) {
    if (Riding(player, other)) return;
    // A plain lift is only switched on, and the character keeps the spot where it landed. Any
    // other object centres it. The moving platform is asked for first, so a platform that also has
    // a LevelLiftMultiplePosScript does not have that lift switched on here.
    if (auto* lift = other.getComponent<LevelLiftScript>()) {
        lift->isLiftActive = true;
    } else {
        // A moving platform carries without being a lift; either way the character is centred.
        if (!other.getComponent<LevelMovingPlatformScript>())
            if (auto* stops = other.getComponent<LevelLiftMultiplePosScript>()) stops->isLiftActive = true;
        if (PlayerLevelMovement* movement = player.pLM.get())
            movement->MoveToFullPositionAfterGettingChilded(other.transform().position());
    }
    Carry(player, other);
}

// Like Lift for a lift with several stops, but without the centring: the character rides at the
// offset at which it landed.
void PlayerObstacleContacts::LiftNoPosHelp(PlayerInteraction& player, engine::GameObject& other) {
    if (Riding(player, other)) return;
    if (auto* stops = other.getComponent<LevelLiftMultiplePosScript>()) stops->isLiftActive = true;
    Carry(player, other);
}

void PlayerObstacleContacts::JumpBooster(PlayerInteraction& player, engine::GameObject& other) {
    auto* pad = other.getComponent<JumpBoosterScript>();
    PlayerLevelMovement* movement = player.pLM.get();
    if (!pad) return Lacking("JumpBooster", "a JumpBoosterScript");
    if (!movement) return;
    // Only x and z of the pad are handed on, so the jump gets the pad's place on the ground plane
    // but not its height.
    const engine::Vec3 at = other.transform().position();
    movement->JumpBooster(pad->jumpDirection, pad->numberOfFields, pad->jumpSpeed, at.x, at.z);
}

void PlayerObstacleContacts::StayParent(PlayerInteraction& player, engine::GameObject& other) {
    if (Riding(player, other)) return;
    Carry(player, other);
    // This flag and the ground's script go on together here and off together in StayParentReset. A
    // change to one place needs the same change in the other.
    if (PlayerLevelMovement* movement = player.pLM.get()) movement->isParentJumpingTrue = true;
    if (auto* ground = other.getComponent<LevelMovingGroundStayParentScript>())
        ground->setEnabled(true);
    else
        Lacking("StayParent", "a LevelMovingGroundStayParentScript");
}

void PlayerObstacleContacts::Teleport(PlayerInteraction& player, engine::GameObject& other) {
    auto* pad = other.getComponent<LevelTeleportScript>();
    if (!pad) return Lacking("Teleport", "a LevelTeleportScript");
    // The routine runs on the player and not on the pad, and this call returns without waiting for
    // the teleport to finish.
    player.startRoutine(player.Teleportation(pad->endPosition, LevelTeleportScript::kDelay));
}

void PlayerObstacleContacts::Wheel(PlayerInteraction& player, engine::GameObject& other) {
    if (Riding(player, other)) return;
    // A LevelFakeWheelScript turns the way its flag says at each landing and leaves the flag as it
    // is; a LevelWheelScript flips its own.
    if (auto* spinner = other.getComponentInParent<LevelFakeWheelScript>()) {
        if (spinner->rotatePlus90)
            spinner->RotatePlus();
        else
            spinner->RotateMinus();
    } else if (auto* wheel = other.getComponentInParent<LevelWheelScript>()) {
        // Every landing turns the other way.
        wheel->rotatePlus90 = !wheel->rotatePlus90;
        // The flag was flipped just above, so the test reads the reverse of the old value. A wheel
        // that stood at false is now true and turns minus, as the spinner does for false; the next
        // landing makes it false and turns it plus.
        if (wheel->rotatePlus90)
            wheel->RotateMinus();
        else
            wheel->RotatePlus();
    } else {
        Lacking("Wheel", "a wheel on it or above it");
    }
    Carry(player, other);
}

// Three obstacles share this tag, and just one acts per landing, in the order bridge, breaking
// ground, plate.
void PlayerObstacleContacts::Bridge(PlayerInteraction&, engine::GameObject& other) {
    if (auto* bridge = other.getComponent<LevelBridgeScript>()) return bridge->MoveChildToEndPosition();
    if (auto* ground = other.getComponent<LevelBreakableGroundScript>()) return ground->BeginShaking();
    if (auto* plate = other.getComponent<LevelButtonActiveMovingScript>()) return plate->MoveChildTowardsPlayer();
    Lacking("Bridge", "a bridge, breaking ground or plate");
}

// Undoes what Bridge started, for the plate alone. A bridge or breaking ground has nothing to take
// back, so finding no plate is normal and is not logged.
void PlayerObstacleContacts::BridgeLeft(PlayerInteraction&, engine::GameObject& other) {
    if (auto* plate = other.getComponent<LevelButtonActiveMovingScript>()) plate->MoveChildBackToStart();
}

// The landing half of the tag that OutOffGroundEntered serves for triggers. Each half knows its
// own scripts, so a new obstacle under this tag belongs in the half that its kind of contact
// reaches, or it is logged as lacking.
void PlayerObstacleContacts::OutOffGroundHit(PlayerInteraction&, engine::GameObject& other) {
    if (auto* spikes = other.getComponent<LevelActivatorSpikesScript>()) return spikes->MoveChildren();
    if (auto* ground = other.getComponent<LevelTimerGroundScript>()) return ground->MoveToEndPosition();
    // A risen ground is landed on too; its trigger did its part.
    if (other.getComponent<LevelOutOffGroundScript>()) return;
    Lacking("OutOffGround", "spikes or a timer ground");
}
