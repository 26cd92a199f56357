#pragma once
// Shared setup for the tween tests: a headless world with one object, and a component that runs
// hooks in its update and late update (code acting during a frame).
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/TestWorld.h"

namespace tween_test {

class Hooked : public engine::Behaviour<Hooked> {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLate;
    void update() override {
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (onLate) onLate();
    }
};

struct TweenTest : ::testing::Test {
    testing_support::TestWorld tw;
    engine::GameObject* obj = nullptr;

    void SetUp() override {
        tw.loadScene([this](engine::World& w) { obj = &w.createObject("obj"); });
    }
    engine::TweenSystem& tweens() { return engine::TweenSystem::of(tw.world()); }
    engine::Transform& tf() { return obj->transform(); }
    // A child of a moved, turned and scaled parent, so local and world values differ.
    engine::GameObject& makeChild(engine::Vec3 localPos = {}) {
        engine::GameObject& parent = tw.world().createObject("parent");
        parent.transform().setPosition({0, 10, 0});
        parent.transform().setEulerAngles({0, 90, 0});
        parent.transform().setLocalScale({2, 2, 2});
        engine::GameObject& child = parent.createChild("child");
        child.transform().setLocalPosition(localPos);
        return child;
    }
};

}  // namespace tween_test
