#pragma once
// The upgrade ladders of the upgrades shop, one row each: six levels, the level's value being what
// the game reads under the stored key (cubes, rounds, seconds, spawn chance in percent), and the
// name its shop row, scene objects and buy handler are called by. A new ladder is a new row.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

class UpgradesShopLadders {
public:
    struct Ladder {
        std::string_view sceneName;  // "magnet": `magnetBuyUpgradeButton`, `MagnetBuyUpgradeButton_isClicked`
        engine::Color barColour;     // the level bar in the shop
        std::string_view key;
        bool isFloat;  // "SnakeMultiplier" is stored as a float, the others as ints
        std::array<float, 6> values;
        std::string_view head;
        std::array<std::string_view, 6> brackets;
    };
    static constexpr int kLevels = 6;

    // Paintbrush, magnet, pattern multiplier, snake multiplier, colour bomb, negative bomb,
    // clock, score pointer: the shop's rows from the top.
    static std::span<const Ladder> ladders();
    static int count() { return static_cast<int>(ladders().size()); }
    // "MagnetBuyUpgradeButton_isClicked".
    static std::string handlerName(const Ladder& l);
    // The stored value of the ladder's key.
    static float stored(const Ladder& l);
    // 1 to 6 by exact equality with the ladder's values; any other value is level 1.
    static int levelOf(const Ladder& l, float value);
    // The price of the step up from a level 1 to 5; 0 at the top.
    static int priceFrom(int level);
    // "40" ... "640", and "---" at the top.
    static std::string priceText(int level);
    static float fillOf(int level) { return static_cast<float>(level) / kLevels; }
    static std::string infoText(const Ladder& l, int level);
};
