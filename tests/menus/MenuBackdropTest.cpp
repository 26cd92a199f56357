// The floating cubes behind the menus must never come between a play camera and its board. Every
// play and paint camera looks down from below the menu camera; the highest is the big canvas's,
// zoomed out to its limit of 201 above the character.
#include <gtest/gtest.h>

#include "support/ScriptedGameScene.h"

namespace {

constexpr float kHighestPlayCamera = 201.0f + 2.0f;  // zoom limit plus the character's height

class MenuBackdrop : public testing_support::ScriptedGameScene {};

TEST_F(MenuBackdrop, FloatingCubesHangBetweenTheMenuCameraAndEveryPlayCamera) {
    tw.advance(7.0);  // all three waves placed
    engine::GameObject* holder = tw.find("bgCubesHolder");
    engine::GameObject* camera = tw.world().findWithTag("MainCamera");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_GT(holder->childCount(), 0);
    const float cameraY = camera->transform().position().y;
    for (int i = 0; i < holder->childCount(); ++i) {
        const float y = holder->child(i).transform().position().y;
        EXPECT_GT(y, kHighestPlayCamera) << "cube " << i;
        EXPECT_LT(y, cameraY - 1.0f) << "cube " << i;
    }
}

}  // namespace
