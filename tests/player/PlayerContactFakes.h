/*
 * Records the calls a character's contact rules make, so that tests can check which calls came,
 * how often and in what order. The fakes are components that implement the link interfaces, so a
 * search by interface finds them in place of the real ones. Most calls only append to a vector or
 * raise a counter. Two fakes also read GameManager::instance during the call, which shows whether
 * a counter changed before or after it.
 */
#pragma once
// Stand-ins for the components of other subsystems that the character's contact rules call;
// each writes down what it was asked.
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/PatternSequenceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "player/CampaignControllerLink.h"
#include "player/ObstacleContactLink.h"
#include "player/PaintCellLink.h"
#include "player/PaintControllerLink.h"
#include "player/PickUpContactLink.h"
#include "player/PlayerInteraction.h"
#include "player/SnakeCubeLink.h"

namespace player_test {

struct FakeCampaign : engine::Behaviour<FakeCampaign>, CampaignControllerLink {
    std::vector<int> deciderSawCount;  // cubeNumberTillWin at each CheckIfLevelDone
    int finished = 0;
    // Reads the count while the call runs: when it starts at 3, a stored 2 proves it was lowered
    // before the decision was asked for. GameManager::instance must be set by then.
    void CheckIfLevelDone() override { deciderSawCount.push_back(GameManager::instance->cubeNumberTillWin); }
    void SwappedChallengeFinished() override { ++finished; }
};

struct FakePaint : engine::Behaviour<FakePaint>, PaintControllerLink {
    std::vector<engine::Color> groundColours;
    // Keeps one entry per call, so repeated equal colours still show as separate reports.
    void SetColorOf_ColorOfGroundButton(float r, float g, float b, float a) override {
        groundColours.push_back({r, g, b, a});
    }
};

struct FakeSnake : engine::Behaviour<FakeSnake>, SnakeCubeLink {
    std::vector<int> scoreAtCall;  // localHighscore when asked for the next cube
    // A stored 0 for the first cube shows that the next cube is requested before the point is
    // added.
    void GenerateCube() override { scoreAtCall.push_back(GameManager::instance->localHighscore); }
};

// The link goes in as Behaviour's second argument here, while the other link fakes inherit theirs
// beside Behaviour.
struct FakeSequence : engine::Behaviour<FakeSequence, PatternSequenceLink> {
    int patternNumber = 0;
    int movementOff = 0;
    void GenerateLevel() override {}
    void CreateNextEndlessLevel() override {}
    void SwitchPlayerMovementOff() override { ++movementOff; }
    int PatternNumber() const override { return patternNumber; }
    // Only keeps the number and builds no board, so a test can read it back: one cleared board
    // takes it from 0 to 1.
    void SetPatternNumber(int n) override { patternNumber = n; }
};

// Needs no body, because the touched flag that the paint rule reads and sets is inherited.
struct FakeCell : engine::Behaviour<FakeCell>, PaintCellLink {};

// Records "Operation other-name", and whether the campaign movement was there.
struct FakeContacts : engine::Behaviour<FakeContacts>, ObstacleContactLink, PickUpContactLink {
    std::vector<std::string> calls;
    // Writes one line per call, such as "Lift o", or "Lift o (no pLM)" if the character's pLM
    // reference is empty.
    void note(const char* op, PlayerInteraction& p, engine::GameObject& o) {
        calls.push_back(std::string(op) + " " + o.name() + (p.pLM ? "" : " (no pLM)"));
    }
    void LandingSpotHelper(PlayerInteraction& p, engine::GameObject& o) override { note("LandingSpotHelper", p, o); }
    void OutOffGroundEntered(PlayerInteraction& p, engine::GameObject& o) override {
        note("OutOffGroundEntered", p, o);
    }
    void StayParentReset(PlayerInteraction& p, engine::GameObject& o) override { note("StayParentReset", p, o); }
    void FourNumber(PlayerInteraction& p, engine::GameObject& o) override { note("FourNumber", p, o); }
    void Lift(PlayerInteraction& p, engine::GameObject& o) override { note("Lift", p, o); }
    void LiftNoPosHelp(PlayerInteraction& p, engine::GameObject& o) override { note("LiftNoPosHelp", p, o); }
    void JumpBooster(PlayerInteraction& p, engine::GameObject& o) override { note("JumpBooster", p, o); }
    void StayParent(PlayerInteraction& p, engine::GameObject& o) override { note("StayParent", p, o); }
    void Teleport(PlayerInteraction& p, engine::GameObject& o) override { note("Teleport", p, o); }
    void Wheel(PlayerInteraction& p, engine::GameObject& o) override { note("Wheel", p, o); }
    void Bridge(PlayerInteraction& p, engine::GameObject& o) override { note("Bridge", p, o); }
    void OutOffGroundHit(PlayerInteraction& p, engine::GameObject& o) override { note("OutOffGroundHit", p, o); }
    void BridgeLeft(PlayerInteraction& p, engine::GameObject& o) override { note("BridgeLeft", p, o); }
    // Puts the tag in the line because this one method serves several tags. It leaves out the pLM
    // note, so the line is the same for both kinds of character.
    void PickUp(PlayerInteraction& p, engine::GameObject& o, std::string_view tag) override {
        calls.push_back("PickUp " + std::string(tag) + " " + o.name());
    }
};

// Counts the trigger volumes its object enters, by the other object's tag.
struct TriggerCounter : engine::Behaviour<TriggerCounter> {
    std::vector<std::string> entered;
    // Stores the tag as text rather than the collider, so entries can still be counted once the
    // object is gone. Entering the same volume twice gives two entries.
    void onTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().tag()); }
};

}  // namespace player_test
