#pragma once
// The game scene loaded as a player's device would load it: the first load of a fresh store
// writes the first-run defaults, a test then writes what the previous load would have left in
// the store and loads the scene again. The stand-ins of ControllerTestScene.h take the place of
// the Pattern sequence, the Snake builder and the camera rig.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControllerTestScene.h"
#include "menus/CharacterShop.h"
#include "menus/StartPage.h"
#include "platform/render/Camera.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UiSystem.h"

namespace controller_test {

class SceneStart : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    // The menus beside the controller.
    ::StartPage* startPage = nullptr;
    ::CharacterShop* characterShop = nullptr;
    StandIns fakes;

    // Loads the game scene and runs its start (one frame).
    void load() {
        if (!registered_) scene::registerScenes(tw.world());
        registered_ = true;
        tw.world().loadSceneNow(scene::kGameScene);
        fakes = addStandIns(tw.world());
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
        startPage = tw.world().findComponent<::StartPage>();
        characterShop = tw.world().findComponent<::CharacterShop>();
        ASSERT_NE(startPage, nullptr);
        ASSERT_NE(characterShop, nullptr);
        // Until the scene has a camera of its own, the start tints one of ours.
        if (!gm->MainCamera) {
            engine::GameObject& c = tw.world().createObject("testCamera");
            c.addComponent<engine::Camera>();
            gm->MainCamera = GameManager::Object(&c);
        }
        tw.step();
    }
    // A first load on the fresh store, then `prepare`, then the load under test.
    void loadAfter(const std::function<void(engine::Settings&)>& prepare) {
        load();
        prepare(tw.settings());
        load();
    }
    // A returning player (a name was chosen) on a plain start, after `prepare`.
    void loadReturning(const std::function<void(engine::Settings&)>& prepare = {}) {
        loadAfter([&](engine::Settings& s) {
            s.setInt("PlayerNameCheck", 1);
            s.setString("PlayerName", "Ada");
            if (prepare) prepare(s);
        });
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = findAny(tw.world(), name);
        if (!g) ADD_FAILURE() << "no object " << name;
        return *g;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    bool shownSelf(const std::string& name) { return object(name).activeSelf(); }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    int stored(const char* key) { return tw.settings().getInt(key); }
    // A tap on a shown control, as the player's finger would give it.
    void tap(const std::string& control) {
        std::string why;
        ASSERT_TRUE(engine::UiSystem::of(tw.world()).click(object(control), &why)) << control << ": " << why;
    }

private:
    bool registered_ = false;
};

}  // namespace controller_test
