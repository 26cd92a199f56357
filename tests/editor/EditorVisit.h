#pragma once
// A returning player's game scene, opened into the character editor with real taps: Play, the
// character editor button, a slot button. Helpers read the visit's objects, the builder and the
// editor screens, and tap a part on the screen where the camera shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "editor/EditorScreens.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/ScriptedGameScene.h"

namespace editor_test {

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class EditorVisit : public testing_support::ScriptedGameScene {
protected:
    // The time of the slot tap's click (the script's last frame): the builder is made then.
    double enteredAt = 0;

    // From the start page to the slot's button, tapped.
    void enter(int slot) {
        script("wait 0.1\ntap playButton\ntap characterEditorButton\ntap slot" + twoDigits(slot) + "CylinderButton\n");
        ASSERT_NE(builder(), nullptr) << "the slot tap makes the builder";
        enteredAt = engine::Time::time();
    }
    // Entered, and 2.2 s later: the editor's buttons are shown and wired.
    void enterAndSettle(int slot) {
        enter(slot);
        advanceTo(2.2);
    }
    // Steps until `seconds` after the slot tap.
    void advanceTo(double seconds) {
        while (engine::Time::time() - enteredAt < seconds - 1e-6) tw.step();
    }

    GameManager& gm() { return *GameManager::instance.get(); }
    EditorScreens& screens() { return *tw.world().findComponent<EditorScreens>(); }
    PlayerEditorGeneratorScript* builder() { return PlayerEditorGeneratorScript::instance.get(); }
    engine::GameObject& body() { return *builder()->localPlayer.get(); }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = findAny(name);
        if (!g) ADD_FAILURE() << "no object " << name;
        return *g;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    void tap(const std::string& name) { script("tap " + name + "\n"); }
    // A finger on the control's centre whatever is bound to it (the script's tap refuses a
    // control without a handler).
    void pressOn(const std::string& name) {
        const engine::ScreenRect r = engine::RectTransform::placementOf(object(name)).screenBounds();
        tw.tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    // A tap (press and release on one frame each) at the screen point where the main camera
    // shows `world`.
    void tapAt(engine::Vec3 world) {
        const engine::Camera* camera = engine::Camera::main(tw.world());
        ASSERT_NE(camera, nullptr);
        const engine::Vec3 p = camera->worldToScreenPoint(world);
        tw.tap({p.x, p.y});
    }

private:
    engine::GameObject* findAny(const std::string& name) {
        std::vector<engine::GameObject*> todo;
        for (const auto& r : tw.world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (g->name() == name) return g;
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
        }
        return nullptr;
    }
};

}  // namespace editor_test
