/*
 * Keeps the shop's upgrade ladders as one fixed table and works out from it what a shop row shows.
 * No level is read from the settings: `stored` fetches a ladder's value, `levelOf` matches it
 * against the row's six values, and the level found then picks the price and the info text. Apart
 * from `stored`, the functions depend on nothing but their arguments and constant tables.
 */
#include "menus/UpgradesShopLadders.h"

#include "platform/storage/Settings.h"

// The table is built on the first call and lives until the program ends, so the span and the
// references into it stay valid. Within a row, `values` and `brackets` run in parallel: level n
// uses index n - 1 of both, so a changed value needs its text changed too.
std::span<const UpgradesShopLadders::Ladder> UpgradesShopLadders::ladders() {
    static const Ladder all[] = {
        {"paintbrush",
         {0.93f, 0.33f, 0.36f, 1},
         "Paintbrush",
         false,
         {5, 6, 7, 8, 9, 10},
         "Paintbrush:\nColors touched cubes.Upgrade increases duration.\n",
         {"(5 cubes, next 6)", "(6 cubes, next 7)", "(7 cubes, next 8)", "(8 cubes, next 9)", "(9 cubes, next 10)",
          "(10 cubes)"}},
        {"magnet",
         {0.95f, 0.60f, 0.15f, 1},
         "Magnet",
         false,
         {1, 2, 3, 4, 5, 6},
         "Magnet:\nPulls coins towards player. Upgrade increases duration.\n",
         {"(1 round, next 2)", "(2 rounds, next 3)", "(3 rounds, next 4)", "(4 rounds, next 5)", "(5 rounds, next 6)",
          "(6 rounds)"}},
        {"patternMultiplier",
         {0.96f, 0.84f, 0.20f, 1},
         "PatternMultiplier",
         false,
         {1, 2, 3, 4, 5, 6},
         "Pattern Multiplier:\nDoubles new score points in 'Pattern'.Upgrade increases duration.\n",
         {"(1 round, next 2)", "(2 rounds, next 3)", "(3 rounds, next 4)", "(4 rounds, next 5)", "(5 rounds, next 6)",
          "(6 rounds)"}},
        {"snakeMultiplier",
         {0.45f, 0.80f, 0.30f, 1},
         "SnakeMultiplier",
         true,
         {4, 6, 8, 10, 11, 12},
         "Snake Multiplier:\nDoubles new score points in 'Snake'.Upgrade increases duration.\n",
         {"(4 seconds, next 6)", "(6 seconds, next 8)", "(8 seconds, next 10)", "(10 seconds, next 11)",
          "(11 seconds, next 12)", "(12 seconds)"}},
        {"colorBomb",
         {0.25f, 0.75f, 0.80f, 1},
         "ColorBombSpawn",
         false,
         {5, 8, 11, 13, 14, 15},
         "Color Bomb:\nColors cubes around the bomb.Upgrade increases spawn rate.\n",
         {"(5 %, next 8 %)", "(8 %, next 11 %)", "(11 %, next 13 %)", "(13 %, next 14 %)", "(14 %, next 15 %)",
          "(15 %)"}},
        {"negativBomb",
         {0.35f, 0.45f, 0.90f, 1},
         "NegativBombSpawn",
         false,
         {15, 12, 9, 7, 6, 5},
         "Negativ Bomb:\nDe - colors cubes around the bomb. Upgrade decreases spawn rate.\n",
         {"(15 %, next 12 %)", "(12 %, next 9 %)", "(9 %, next 7 %)", "(7 %, next 6 %)", "(6 %, next 5 %)", "(5 %)"}},
        {"clock",
         {0.65f, 0.40f, 0.90f, 1},
         "ClockTimeSpawn",
         false,
         {5, 8, 11, 13, 14, 15},
         "Clock:\nIncreases the time in 'Pattern' by 5.Upgrade increases spawn rate.\n",
         {"(5 %, next 8 %)", "(8 %, next 11 %)", "(11 %, next 13 %)", "(13 %, next 14 %)", "(14 %, next 15 %)",
          "(15 %)"}},
        {"scorePointer",
         {0.90f, 0.40f, 0.75f, 1},
         "ScorePointerSpawn",
         false,
         {5, 8, 11, 13, 14, 15},
         "Score Pointer:\nIncreases the score by 5.Upgrade increases spawn rate.\n",
         {"(5 %, next 8 %)", "(8 %, next 11 %)", "(11 %, next 13 %)", "(13 %, next 14 %)", "(14 %, next 15 %)",
          "(15 %)"}},
    };
    return all;
}

// Only a lower-case first letter is raised: "paintbrush" gives
// "PaintbrushBuyUpgradeButton_isClicked". An empty name gives the bare suffix.
std::string UpgradesShopLadders::handlerName(const Ladder& l) {
    std::string h(l.sceneName);
    if (!h.empty() && h[0] >= 'a' && h[0] <= 'z') h[0] = static_cast<char>(h[0] - 'a' + 'A');
    return h + "BuyUpgradeButton_isClicked";
}

float UpgradesShopLadders::stored(const Ladder& l) {
    // The int keys hold small whole numbers, so their float form compares exactly.
    return l.isFloat ? engine::Settings::GetFloat(l.key) : static_cast<float>(engine::Settings::GetInt(l.key));
}

int UpgradesShopLadders::levelOf(const Ladder& l, float value) {
    // For the snake multiplier a stored 8 matches index 2 and gives level 3; a 7 matches nothing.
    for (int i = 0; i < kLevels; ++i)
        if (l.values[static_cast<size_t>(i)] == value) return i + 1;
    return 1;
}

int UpgradesShopLadders::priceFrom(int level) {
    // Five prices serve six levels, since each is for the step up: level 3 reads index 2, so going
    // to level 4 costs 160.
    static constexpr std::array<int, 5> kPrices = {40, 80, 160, 320, 640};
    // Levels below 1 end here as well as the top one, and `priceText` turns the 0 into "---".
    if (level < 1 || level >= kLevels) return 0;
    return kPrices[static_cast<size_t>(level - 1)];
}

std::string UpgradesShopLadders::priceText(int level) {
    const int price = priceFrom(level);
    return price > 0 ? std::to_string(price) : "---";
}

std::string UpgradesShopLadders::infoText(const Ladder& l, int level) {
    // Keeps the bracket index within 0 to 5; a level outside the ladder is described as level 1.
    if (level < 1 || level > kLevels) level = 1;
    return std::string(l.head) + std::string(l.brackets[static_cast<size_t>(level - 1)]);
}
