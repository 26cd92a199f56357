#pragma once
// The game scene in the headless driver, with stand-ins for the components that other parts of
// the game provide: the character (tagged "Player"), the Pattern sequence, the Snake builder and
// the camera rig. Each stand-in records what the controller asked of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/PatternSequenceLink.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/SnakeBuilderLink.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace controller_test {

struct FakeInteraction : engine::Behaviour<FakeInteraction, PlayerInteractionLink> {
    // Colour names in the order of the presses, so a test can check order and repeats, not just
    // that a press arrived.
    std::vector<std::string> calls;
    void RedButton_isClicked() override { calls.push_back("Red"); }
    void GreenButton_isClicked() override { calls.push_back("Green"); }
    void BlueButton_isClicked() override { calls.push_back("Blue"); }
    void OrangeButton_isClicked() override { calls.push_back("Orange"); }
    void PinkButton_isClicked() override { calls.push_back("Pink"); }
    void YellowButton_isClicked() override { calls.push_back("Yellow"); }
    void TourquoisButton_isClicked() override { calls.push_back("Tourquois"); }
    void VioletButton_isClicked() override { calls.push_back("Violet"); }
};
// These two override nothing; what a test can observe is whether the component is present and
// enabled.
struct FakeMovement : engine::Behaviour<FakeMovement, PlayerMovementLink> {};
struct FakeLevelMovement : engine::Behaviour<FakeLevelMovement, PlayerLevelMovementLink> {};

struct FakeSequence : engine::Behaviour<FakeSequence, PatternSequenceLink> {
    // Not a counter of calls: the value the controller writes is kept and read back, so a cleared
    // board shows up here as 0 becoming 1.
    int patternNumber = 0;
    int generated = 0;
    int movementOff = 0;
    std::vector<double> nextBoardAt;  // game time of each CreateNextEndlessLevel
    // Starts as true so that false can only come from GenerateLevel having run while the
    // controller's mode flag was still unset.
    bool endlessGameWhenGenerating = true;
    // Places no cubes and leaves cubeNumberTillWin alone, so the count stays under the test's
    // control.
    void GenerateLevel() override {
        ++generated;
        endlessGameWhenGenerating = GameManager::instance->endlessGame;
    }
    void CreateNextEndlessLevel() override { nextBoardAt.push_back(engine::Time::time()); }
    void SwitchPlayerMovementOff() override { ++movementOff; }
    int PatternNumber() const override { return patternNumber; }
    void SetPatternNumber(int n) override { patternNumber = n; }
};

struct FakeSnake : engine::Behaviour<FakeSnake, SnakeBuilderLink> {
    int started = 0;
    // Starts as true for the same reason as endlessGameWhenGenerating: only a call made before the
    // flag is set turns it false.
    bool snakeGameWhenStarting = true;
    void GenerateStart() override {
        ++started;
        snakeGameWhenStarting = GameManager::instance->snakeGame;
    }
};

struct FakeCamera : engine::Behaviour<FakeCamera, CameraRigLink> {
    bool pattern = false;
    bool snake = false;
    bool intro = false;
    int teleportedToIntro = 0;
    void SetPatternFollowing(bool on) override { pattern = on; }
    void SetSnakeFollowing(bool on) override { snake = on; }
    void SetBeginVideoCameraFollow(bool on) override { intro = on; }
    void TeleportCamToBeginVideoPos() override { ++teleportedToIntro; }
};

// Any scene object by name, hidden ones included.
inline engine::GameObject* findAny(engine::World& w, const std::string& name) {
    std::vector<engine::GameObject*> todo;
    for (const auto& r : w.roots()) todo.push_back(r.get());
    while (!todo.empty()) {
        // Taking from the back visits the last root and the last child first. With roots A and B
        // that each have a child X, the list goes from A, B to A, B's X, so B's X is returned.
        // Names should be unique where it matters which one is found.
        engine::GameObject* g = todo.back();
        todo.pop_back();
        if (g->name() == name) return g;
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    return nullptr;
}

// Takes the scene's own Pattern sequence, Snake builder and camera rig out, if it has them, and
// puts the stand-ins and a character tagged "Player" in; call between loading the scene and its
// first frame, so the controller's start meets the stand-ins.
struct StandIns {
    // Non-owning pointers: the world owns the components, and each pointer is good only while its
    // object lives. A scene reload or a destroyed object ends that.
    FakeSequence* sequence = nullptr;
    FakeSnake* snake = nullptr;
    FakeCamera* camera = nullptr;
    FakeInteraction* interaction = nullptr;
    FakeMovement* movement = nullptr;
};

template <class Link>
void removeAll(engine::World& w) {
    // Passing true takes in components on hidden objects as well. Only the component is removed;
    // its object and children stay, so other things attached there are still found by name.
    for (const auto& root : w.roots())
        for (Link* c : root->template getComponentsInChildren<Link>(true)) c->gameObject().removeComponent(*c);
}

inline StandIns addStandIns(engine::World& w) {
    removeAll<PatternSequenceLink>(w);
    removeAll<SnakeBuilderLink>(w);
    removeAll<CameraRigLink>(w);
    StandIns s;
    // The sequence, snake and camera fakes share this one object, so destroying the object of one
    // of them removes all three.
    engine::GameObject& services = w.createObject("stand-ins");
    s.sequence = &services.addComponent<FakeSequence>();
    s.snake = &services.addComponent<FakeSnake>();
    s.camera = &services.addComponent<FakeCamera>();
    engine::GameObject& player = w.createObject("character");
    player.setTag("Player");
    s.interaction = &player.addComponent<FakeInteraction>();
    s.movement = &player.addComponent<FakeMovement>();
    // Starts disabled, so finding it enabled later means that something switched it on.
    s.movement->setEnabled(false);
    player.addComponent<FakeLevelMovement>();
    return s;
}

class ControllerScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    FakeSequence* sequence = nullptr;
    FakeSnake* snake = nullptr;
    FakeCamera* camera = nullptr;
    FakeInteraction* interaction = nullptr;
    FakeMovement* movement = nullptr;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        StandIns s = addStandIns(tw.world());
        sequence = s.sequence;
        snake = s.snake;
        camera = s.camera;
        interaction = s.interaction;
        movement = s.movement;
        tw.step();
        // Read after the first frame, when the controller is registered. The fatal assertion ends
        // SetUp here if it is not, before the pointer is used.
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
        // Done here because many tests set the mode flags by hand and never go through a mode
        // start.
        gm->GetPlayerInformation();
        // The scene start has begun the menu music; each test starts from a silent sound manager.
        gm->stopAllRoutines();
        // Both the sound manager and its current track may be absent, so each is checked. Its
        // routines are stopped before the track, and the reference is cleared so that no track
        // counts as current.
        if (SoundManagerScript* sm = SoundManagerScript::instance.get()) {
            sm->stopAllRoutines();
            if (engine::AudioSource* music = sm->currentBGMusic.get()) music->Stop();
            sm->currentBGMusic = {};
        }
    }
    // The time scale is set through a static call, not through tw. A test that stops while the
    // game is paused would otherwise leave 0 behind for the next one.
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = findAny(tw.world(), name);
        if (!g) ADD_FAILURE() << "no object " << name;
        return *g;
    }
    // True only if the object and all its ancestors are active, which is what the player would
    // see. shownSelf reads the object's own flag, so it can tell that a button was switched off
    // even under a hidden parent.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    bool shownSelf(const std::string& name) { return object(name).activeSelf(); }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    float fill(const std::string& name) { return object(name).getComponent<engine::Image>()->fillAmount(); }
};

}  // namespace controller_test
