// The number puzzle: the tiles' own cycle and the check that opens the bridge or sets the tiles
// going again. The stops go through the character's real trigger rule (ObstacleContactsTest
// has the fixture's twin for the other obstacles).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/PlayerObstacleContacts.h"
#include "campaign/obstacles/LevelFourNumberChildScript.h"
#include "campaign/obstacles/LevelFourNumberScript.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerTestScene.h"

namespace {

using engine::Vec3;

class NumberPuzzle : public player_test::PlayerScene {
protected:
    PlayerInteraction* pi = nullptr;
    LevelFourNumberScript* puzzle = nullptr;
    std::vector<LevelFourNumberChildScript*> tiles;

    void SetUp() override {
        PlayerScene::SetUp();
        gm->levelGame = true;
        engine::GameObject& character = spawn({0.3f, 5, 0.2f}, false, true);
        character.addComponent<PlayerObstacleContacts>();
        pi = &interaction(character);
    }
    // A puzzle of `starts.size()` tiles changing every `every` s, and its bridge as child 4.
    void Make(const std::vector<int>& starts, float every = 1) {
        engine::GameObject& p = world().createObject("puzzle");
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject& t = p.createChild("tile" + std::to_string(i));
            if (i >= starts.size()) continue;  // a spare child that goes with the tiles
            for (int k = 1; k <= 4; ++k) t.createChild("shows" + std::to_string(k)).setActive(k == starts[i]);
            t.setTag("FourNumber");
            t.addComponent<engine::BoxCollider>().setIsTrigger(true);
            auto& tile = t.addComponent<LevelFourNumberChildScript>();
            tile.timeTillSwitch = every;
            tile.startNumber = starts[i];
            tile.childNumber = static_cast<int>(i);
            tiles.push_back(&tile);
        }
        p.createChild("bridge").transform().setPosition({0, -3, 0});
        puzzle = &p.addComponent<LevelFourNumberScript>();
        puzzle->amountOfNumberChildren = static_cast<int>(starts.size());
        puzzle->worldEndPositionOfBridge = {0, 0, 4};
        tw.step();
    }
    void Stop(int i) {
        pi->onTriggerEnter(*tiles[static_cast<size_t>(i)]->gameObject().getComponent<engine::Collider>());
    }
    // The number the tile's children show (0 when not exactly one is active).
    static int Shown(const LevelFourNumberChildScript& t) {
        int shown = 0;
        for (int k = 0; k < 4; ++k)
            if (t.gameObject().child(k).activeSelf()) shown = shown ? -1 : k + 1;
        return shown < 0 ? 0 : shown;
    }
    engine::GameObject& Bridge() { return puzzle->gameObject().child(LevelFourNumberScript::kBridgeChild); }
};

TEST_F(NumberPuzzle, ATileMovesItsNumberOnEveryIntervalThroughOneToFourAndItsDisplayFollows) {
    Make({3, 0});
    EXPECT_EQ(tiles[0]->currentNumber, 3);
    const int expected[] = {4, 1, 2, 3, 4};
    for (int n : expected) {
        tw.advance(1.0);
        EXPECT_EQ(tiles[0]->currentNumber, n);
        EXPECT_EQ(Shown(*tiles[0]), n);
    }
    EXPECT_EQ(tiles[1]->currentNumber, 2) << "0 went to 2 first: 2, 3, 4, 1, 2 after five";
    EXPECT_EQ(puzzle->numberOfChild00, 5);
    EXPECT_EQ(puzzle->numberOfChild03, 8);
}

TEST_F(NumberPuzzle, StoppedTilesKeepTheirNumberAndTheCheckActsOnlyWhenAllAreStopped) {
    Make({2, 2, 2}, 10);
    Stop(2);
    Stop(0);
    EXPECT_TRUE(tiles[0]->isTouched);
    EXPECT_EQ(puzzle->numberOfChild00, 2);
    EXPECT_EQ(puzzle->numberOfChild02, 2);
    EXPECT_EQ(puzzle->numberOfChild01, 6) << "tile 1 still changes";
    tw.advance(10.1);
    EXPECT_EQ(tiles[0]->currentNumber, 2) << "a stopped tile keeps its number";
    EXPECT_EQ(tiles[1]->currentNumber, 3);
    Stop(0);  // again: stores the same number, checks again, nothing happens
    EXPECT_EQ(puzzle->numberOfChild00, 2);
    EXPECT_NEAR(Bridge().transform().position().y, -3, 1e-4f);
    Stop(1);  // 3 against 2, 2: the tiles go on, each one number at once
    EXPECT_EQ(tiles[0]->currentNumber, 3);
    EXPECT_EQ(tiles[1]->currentNumber, 4);
    EXPECT_EQ(tiles[2]->currentNumber, 3);
    EXPECT_EQ(Shown(*tiles[1]), 4);
    for (auto* t : tiles) EXPECT_FALSE(t->isTouched);
    EXPECT_EQ(puzzle->numberOfChild00, 5);
    EXPECT_EQ(puzzle->numberOfChild02, 7);
    tw.advance(10.1);
    EXPECT_EQ(tiles[0]->currentNumber, 4) << "changing again";
}

TEST_F(NumberPuzzle, EqualNumbersOpenTheBridgeAndTheTilesGoAfterTheContactNotUnderIt) {
    Make({4, 4}, 10);  // two tiles: slots 2 and 3 keep 7 and 8
    Stop(1);
    Stop(0);
    EXPECT_NEAR(Bridge().transform().position().z, 4, 1e-4f) << "at its end at once";
    EXPECT_NEAR(Bridge().transform().position().y, 0, 1e-4f);
    engine::GameObject& tile0 = tiles[0]->gameObject();
    EXPECT_EQ(puzzle->gameObject().childCount(), 5) << "nothing removed under the contact";
    EXPECT_TRUE(tile0.destroyRequested());
    tw.step();
    ASSERT_EQ(puzzle->gameObject().childCount(), 1) << "tiles 0 to 3 gone at the frame's end, spares too";
    EXPECT_EQ(puzzle->gameObject().child(0).name(), "bridge");
}

}  // namespace
