// The upgrades shop on the game scene: the eight ladders' rows as the stored values show them,
// and buying the next level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "controller/SceneStartFixture.h"
#include "platform/ui/Image.h"

using namespace controller_test;

namespace {

// Prefixes of the scene's object names, such as magnetBuyButtonText. They differ from the store
// keys below: the row "clock" is stored as ClockTimeSpawn.
const char* const kRows[] = {"paintbrush",  "magnet", "patternMultiplier", "snakeMultiplier", "colorBomb",
                             "negativBomb", "clock",  "scorePointer"};
const char* const kKeys[] = {"Paintbrush",     "Magnet",           "PatternMultiplier", "SnakeMultiplier",
                             "ColorBombSpawn", "NegativBombSpawn", "ClockTimeSpawn",    "ScorePointerSpawn"};

// Each ladder has six levels and the bar shows level / 6, so level one is already a sixth full.
// The five steps cost 40, 80, 160, 320 and 640 coins.
class UpgradesShop : public SceneStart {
protected:
    // A player on the first-run defaults.
    void SetUp() override { loadReturning(); }
    void open() {
        startPage->MoreShopsButton_isClicked();
        tap("upgradesButton");
    }
    float fill(const std::string& row) {
        return object(row + "UpgradeSlider").getComponent<engine::Image>()->fillAmount();
    }
    std::string price(const std::string& row) { return text(row + "BuyButtonText"); }
    std::string info(const std::string& row) { return text(row + "InfoText"); }
    void buy(const std::string& row) { tap(row + "BuyUpgradeButton"); }
    // Writes an int. The snake multiplier is kept as a float and has to be set with setFloat
    // instead.
    void set(const char* key, int v) { tw.settings().setInt(key, v); }
    // Every stored value of the eight keys and the coins, as text.
    std::map<std::string, std::string> keys() {
        // Each key is read both as an int and as a float, because a value stored as one type reads
        // as 0 through the other. A purchase that wrote the wrong type would therefore change the
        // text.
        std::map<std::string, std::string> out;
        for (const char* k : kKeys)
            out[k] = std::to_string(tw.settings().getInt(k)) + "/" + std::to_string(tw.settings().getFloat(k));
        return out;
    }
};

TEST_F(UpgradesShop, ANewPlayerSeesEveryLadderAtLevelOne) {
    open();
    EXPECT_FALSE(shown("moreShopsHolder"));
    EXPECT_TRUE(shown("upgradesHolder"));
    EXPECT_EQ(text("coinText"), "350");
    for (const char* r : kRows) {
        EXPECT_EQ(fill(r), 1.0f / 6.0f) << r;
        EXPECT_EQ(price(r), "40") << r;
    }
    EXPECT_EQ(info("magnet"), "Magnet:\nPulls coins towards player. Upgrade increases duration.\n(1 round, next 2)");
    // This ladder runs downwards: a higher level means a lower chance.
    EXPECT_EQ(info("negativBomb"),
              "Negativ Bomb:\nDe - colors cubes around the bomb. Upgrade decreases spawn rate.\n(15 %, next 12 %)");
    EXPECT_EQ(
        info("snakeMultiplier"),
        "Snake Multiplier:\nDoubles new score points in 'Snake'.Upgrade increases duration.\n(4 seconds, next 6)");
    tap("backFromUpgradesButton");
    EXPECT_TRUE(shown("moreShopsHolder"));
    EXPECT_FALSE(shown("upgradesHolder"));
}

TEST_F(UpgradesShop, TheMagnetsLastStepReachesTheTopWhereTapsDoNothing) {
    set("Magnet", 5);
    set("Coins", 700);
    open();
    EXPECT_EQ(price("magnet"), "640");
    EXPECT_EQ(fill("magnet"), 5.0f / 6.0f);
    buy("magnet");
    EXPECT_EQ(stored("Coins"), 60);
    EXPECT_EQ(text("coinText"), "60");
    EXPECT_EQ(stored("Magnet"), 6);
    EXPECT_EQ(fill("magnet"), 1.0f);
    EXPECT_EQ(price("magnet"), "---");
    EXPECT_EQ(info("magnet"), "Magnet:\nPulls coins towards player. Upgrade increases duration.\n(6 rounds)");
    set("Coins", 5000);
    // 5000 coins would cover any step, so it is the top level that stops this purchase and not the
    // balance.
    buy("magnet");
    EXPECT_EQ(stored("Coins"), 5000);
    EXPECT_EQ(stored("Magnet"), 6);
}

TEST_F(UpgradesShop, ExactlyThePriceBuysAndOneCoinLessChangesNothing) {
    set("Coins", 39);
    open();
    // Taken with the shop open, so the comparison covers the refused tap alone.
    const auto before = keys();
    buy("paintbrush");
    EXPECT_EQ(stored("Coins"), 39);
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(price("paintbrush"), "40");
    set("Coins", 40);
    // The coins were raised while the shop stayed open, so the purchase has to read the stored
    // balance at the tap.
    buy("paintbrush");
    EXPECT_EQ(stored("Coins"), 0);
    EXPECT_EQ(stored("Paintbrush"), 6);
    EXPECT_EQ(price("paintbrush"), "80");
    EXPECT_EQ(info("paintbrush"), "Paintbrush:\nColors touched cubes.Upgrade increases duration.\n(6 cubes, next 7)");
}

TEST_F(UpgradesShop, TheNegativeBombsChanceFallsAsItsBarFills) {
    set("Coins", 100000);
    open();
    // The values reached after each purchase, starting from 15. The steps shrink from 3 to 1, so
    // they cannot be computed from the level by a fixed difference.
    const int chances[] = {12, 9, 7, 6, 5};
    const int prices[] = {40, 80, 160, 320, 640};
    int coins = 100000;
    for (int step = 0; step < 5; ++step) {
        buy("negativBomb");
        coins -= prices[step];
        EXPECT_EQ(stored("NegativBombSpawn"), chances[step]) << step;
        EXPECT_EQ(stored("Coins"), coins) << step;
        // The first purchase, step 0, reaches level 2 and fills 2/6; the last, step 4, reaches
        // level 6 and fills the bar.
        EXPECT_FLOAT_EQ(fill("negativBomb"), (step + 2) / 6.0f) << step;
    }
    EXPECT_EQ(info("negativBomb"),
              "Negativ Bomb:\nDe - colors cubes around the bomb. Upgrade decreases spawn rate.\n(5 %)");
}

TEST_F(UpgradesShop, TheSnakeMultiplierIsAFloatFoundByExactValue) {
    struct Case {
        float storedValue;
        int level;
        const char* price;
        float next;
    };
    // 8 is level three and moves on to 10. 7.5 equals no level, so it counts as level one and
    // buying writes 6, less than was stored. 12 is the top, where the tap changes nothing.
    for (const Case& c : {Case{8.0f, 3, "160", 10.0f}, Case{7.5f, 1, "40", 6.0f}, Case{12.0f, 6, "---", 12.0f}}) {
        tw.settings().setFloat("SnakeMultiplier", c.storedValue);
        set("Coins", 1000);
        open();
        EXPECT_EQ(fill("snakeMultiplier"), static_cast<float>(c.level) / 6.0f) << c.storedValue;
        EXPECT_EQ(price("snakeMultiplier"), c.price) << c.storedValue;
        buy("snakeMultiplier");
        EXPECT_EQ(tw.settings().getFloat("SnakeMultiplier"), c.next) << c.storedValue;
        // Reading 0 as an int shows that the purchase, too, wrote a float.
        EXPECT_EQ(tw.settings().getInt("SnakeMultiplier"), 0) << "kept as a float";
        tap("backFromUpgradesButton");
    }
}

// 12 is not on the clock's ladder and the score pointer has no value at all. Both rows count as
// level one, so each purchase costs 40 and writes the second level: 100 - 80 = 20.
TEST_F(UpgradesShop, AValueOffItsLadderOrAMissingKeyIsBoughtFromLevelOne) {
    set("ClockTimeSpawn", 12);
    tw.settings().deleteKey("ScorePointerSpawn");
    set("Coins", 100);
    open();
    EXPECT_EQ(price("clock"), "40");
    EXPECT_EQ(price("scorePointer"), "40");
    buy("clock");
    EXPECT_EQ(stored("ClockTimeSpawn"), 8);
    buy("scorePointer");
    EXPECT_EQ(stored("ScorePointerSpawn"), 8);
    EXPECT_EQ(stored("Coins"), 20);
}

TEST_F(UpgradesShop, APurchaseWritesOnlyItsOwnKeyAndTheCoins) {
    set("Coins", 500);
    open();
    // Taken after opening, so only what the purchase writes can make a difference.
    auto expected = keys();
    buy("colorBomb");
    // Gives "8/0.000000": the int half changes and the float half stays 0.
    expected["ColorBombSpawn"] = std::to_string(8) + "/" + std::to_string(0.0f);
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(stored("Coins"), 460);
    // Rows changed elsewhere show on the next refresh, which every purchase makes.
    set("Magnet", 4);
    buy("clock");
    // Magnet level 4 costs 320 to raise. It was set behind the open shop, so this price shows that
    // buying the clock redrew the other rows too.
    EXPECT_EQ(price("magnet"), "320");
    EXPECT_EQ(text("coinText"), "420");
}

TEST_F(UpgradesShop, OpeningShowsCoinsEarnedSinceTheLastVisit) {
    open();
    tap("backFromUpgradesButton");
    set("Coins", 512);
    // The shop menu is already open after going back, so the upgrades button is tapped without
    // open.
    tap("upgradesButton");
    EXPECT_EQ(text("coinText"), "512");
}

}  // namespace

namespace {

// Each shop button runs its handler once per tap, whichever table binds it.
TEST_F(UpgradesShop, EveryShopButtonHoldsOneHandler) {
    for (const char* b : {"playerShopButton", "backFromPlayerShopButton", "upgradesButton", "backFromUpgradesButton",
                          "paintbrushBuyUpgradeButton", "magnetBuyUpgradeButton", "patternMultiplierBuyUpgradeButton",
                          "snakeMultiplierBuyUpgradeButton", "colorBombBuyUpgradeButton", "negativBombBuyUpgradeButton",
                          "clockBuyUpgradeButton", "scorePointerBuyUpgradeButton"}) {
        // Turned into a signed number because the loop below subtracts from it. A button with two
        // listeners, one from a binding row without a handler, comes out as 1.
        int handlers = static_cast<int>(object(b).getComponent<engine::Button>()->onClick().listenerCount());
        for (const GameManager::ButtonBinding& row : GameManager::buttonBindings())
            if (row.field == b && !row.hasHandler()) --handlers;  // a placeholder until the table names it
        EXPECT_EQ(handlers, 1) << b;
    }
}

}  // namespace
