// The end screens of a campaign level: the win screen with the rating prompt under it, and the
// lose screen with the skip offer. Both are panels over the play view; the confetti of a win
// flies in the 3D view behind them.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Color kNext{0.20f, 0.70f, 0.30f, 1.0f};
constexpr engine::Color kBack{0.35f, 0.37f, 0.45f, 1.0f};
constexpr engine::Color kRestart{0.22f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kSkip{0.90f, 0.55f, 0.10f, 1.0f};
constexpr engine::Color kCoin{1.0f, 0.84f, 0.15f, 1.0f};

}  // namespace

void buildLevelEndScreens(engine::GameObject& canvas) {
    engine::GameObject& win = ui::fullScreen(canvas, "levelWinHolder");
    engine::GameObject& winPanel = ui::image(win, "levelWinPanel", {0, 230}, {940, 900}, ui::kPanel).gameObject();
    ui::text(winPanel, "congratulationsText", {0, 220}, {880, 360}, "", 72);
    ui::button(winPanel, "nextLevelButton", {0, -110}, {640, 190}, kNext, "Next level", 72);
    ui::button(winPanel, "backToMenuFromLevelWinButton", {0, -330}, {440, 130}, kBack, "Menu", 56);
    win.setActive(false);

    // Under the win panel, so it never covers the way on.
    engine::GameObject& rating = ui::image(canvas, "ratingGameHolder", {0, -520}, {940, 420}, ui::kPanel).gameObject();
    ui::text(rating, "ratingGameText", {0, 90}, {880, 180}, "Enjoying Cubiloom?\nRate it and get 100 coins!", 50);
    ui::button(rating, "ratingGameButton", {0, -110}, {480, 150}, kCoin, "Rate", 64)
        .gameObject()
        .getComponentInChildren<engine::Text>()
        ->setColor({0.15f, 0.12f, 0.05f, 1});
    rating.setActive(false);

    engine::GameObject& lose = ui::fullScreen(canvas, "levelLoseHolder");
    engine::GameObject& losePanel = ui::image(lose, "levelLosePanel", {0, 0}, {940, 1200}, ui::kPanel).gameObject();
    ui::text(losePanel, "levelLoseText", {0, 440}, {880, 200}, "Oh no!\nThe level is lost.", 70);
    // The price is followed by blanks, where the coin sits.
    engine::Button& skip = ui::button(losePanel, "skipLevelButton", {0, 160}, {640, 220}, kSkip);
    ui::text(skip.gameObject(), "skipLevelText", {0, 0}, {600, 200}, "Skip Level!", 60);
    ui::image(skip.gameObject(), "skipLevelCoin", {120, -38}, {56, 56}, kCoin);
    skip.gameObject().setActive(false);
    ui::button(losePanel, "restartLevelButton", {0, -140}, {640, 190}, kRestart, "Try again", 72);
    ui::button(losePanel, "backToMenuFromLevelLoseButton", {0, -380}, {440, 130}, kBack, "Menu", 56);
    lose.setActive(false);
}

}  // namespace scene
