#pragma once
// The eight colours of play: one enum whose values are the colour codes a character holds and a
// cube's kind, and one table that says everything else about each colour. Every list of the
// eight colours (tags, scene names, handler names, looks, keys) is read from this table, in its
// fixed order: red, green, blue, orange, pink, yellow, turquoise, violet.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/DebugCheck.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"

enum class GameColour : int { Red = 1, Green, Blue, Orange, Pink, Yellow, Tourquois, Violet };

inline constexpr int kGameColourCount = 8;

struct GameColourRow {
    GameColour colour;
    std::string_view name;       // "Red": material names and the like
    std::string_view sceneName;  // "red": the prefix of the colour's buttons and images
    std::string_view cubeTag;    // the tag of a cube of this kind
    std::string_view button;     // the controller's colour button
    std::string_view image;      // the colour layer on that button
    std::string_view flag;       // the controller's "board needs this colour" flag
    std::string_view handler;    // the tap handler of the colour button
    engine::Color rgb;           // the character's filled look and the current-colour image
    engine::Color uiTint;        // the colour buttons' and menus' softer tint
    engine::Key key;             // the keyboard pick
};

inline constexpr std::array<GameColourRow, kGameColourCount> kGameColourTable = {{
    {GameColour::Red,
     "Red",
     "red",
     "RedCube",
     "redButton",
     "redPatternButtonImage",
     "isRedButtonActive",
     "RedButton_isClicked",
     {1, 0, 0, 1},
     {0.90f, 0.16f, 0.16f, 1.0f},
     engine::Key::F1},
    {GameColour::Green,
     "Green",
     "green",
     "GreenCube",
     "greenButton",
     "greenPatternButtonImage",
     "isGreenButtonActive",
     "GreenButton_isClicked",
     {0, 1, 0, 1},
     {0.20f, 0.78f, 0.25f, 1.0f},
     engine::Key::F2},
    {GameColour::Blue,
     "Blue",
     "blue",
     "BlueCube",
     "blueButton",
     "bluePatternButtonImage",
     "isBlueButtonActive",
     "BlueButton_isClicked",
     {0, 0, 1, 1},
     {0.18f, 0.36f, 0.92f, 1.0f},
     engine::Key::F3},
    {GameColour::Orange,
     "Orange",
     "orange",
     "OrangeCube",
     "orangeButton",
     "orangePatternButtonImage",
     "isOrangeButtonActive",
     "OrangeButton_isClicked",
     {1, 0.49f, 0, 1},
     {1.00f, 0.56f, 0.10f, 1.0f},
     engine::Key::F4},
    {GameColour::Pink,
     "Pink",
     "pink",
     "PinkCube",
     "pinkButton",
     "pinkPatternButtonImage",
     "isPinkButtonActive",
     "PinkButton_isClicked",
     {1, 0, 0.69f, 1},
     {1.00f, 0.45f, 0.75f, 1.0f},
     engine::Key::F5},
    {GameColour::Yellow,
     "Yellow",
     "yellow",
     "YellowCube",
     "yellowButton",
     "yellowPatternButtonImage",
     "isYellowButtonActive",
     "YellowButton_isClicked",
     {1, 0.87f, 0, 1},
     {1.00f, 0.90f, 0.15f, 1.0f},
     engine::Key::F6},
    {GameColour::Tourquois,
     "Tourquois",
     "tourquois",
     "TourquoisCube",
     "tourquoisButton",
     "tourquoisPatternButtonImage",
     "isTourquoisButtonActive",
     "TourquoisButton_isClicked",
     {0, 1, 0.96f, 1},
     {0.15f, 0.85f, 0.85f, 1.0f},
     engine::Key::F7},
    // Violet is picked so the current-colour image shows every colour alike.
    {GameColour::Violet,
     "Violet",
     "violet",
     "VioletCube",
     "violetButton",
     "violetPatternButtonImage",
     "isVioletButtonActive",
     "VioletButton_isClicked",
     {0.56f, 0, 1, 1},
     {0.58f, 0.28f, 0.88f, 1.0f},
     engine::Key::F8},
}};

constexpr int code(GameColour c) { return static_cast<int>(c); }
constexpr std::size_t indexOf(GameColour c) {
    CUBILOOM_CHECK(code(c) >= 1 && code(c) <= kGameColourCount, "a GameColour made from a code outside 1 to 8");
    return static_cast<std::size_t>(code(c) - 1);
}
constexpr bool isGameColourCode(int code) { return code >= 1 && code <= kGameColourCount; }

constexpr const GameColourRow& rowOf(GameColour c) { return kGameColourTable[indexOf(c)]; }

// The row of colour code 1 to 8; none for any other code (erasers, paint tools, no colour).
constexpr const GameColourRow* rowOfCode(int code) {
    return isGameColourCode(code) ? &kGameColourTable[static_cast<std::size_t>(code - 1)] : nullptr;
}

// One value for each colour, indexed by the colour.
template <class T>
struct ColourArray {
    std::array<T, kGameColourCount> values{};
    T& operator[](GameColour c) { return values[indexOf(c)]; }
    const T& operator[](GameColour c) const { return values[indexOf(c)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};
