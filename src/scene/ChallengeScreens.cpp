// The challenge menu and the challenge win and completed screens.
//
// The menu holds one row per challenge kind, each with its easy and its middle button. Every
// button carries its tier's lock overlay, a padlock on a veil: the middle tiers' overlays show
// until the easy tier is completed, the others show once their tier is completed. The win
// screen holds the six tiers' next buttons, all hidden: a won stage shows only its tier's.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Vec2 kTierButton{400, 150};
constexpr engine::Color kEasy{0.20f, 0.70f, 0.30f, 1.0f};
constexpr engine::Color kMiddle{0.90f, 0.45f, 0.12f, 1.0f};
constexpr engine::Color kBack{0.35f, 0.37f, 0.45f, 1.0f};
constexpr engine::Color kNext{0.20f, 0.70f, 0.30f, 1.0f};
constexpr engine::Color kLockVeil{0.05f, 0.05f, 0.08f, 0.78f};
constexpr engine::Color kLockMetal{0.80f, 0.80f, 0.84f, 1.0f};

struct ChallengeRow {
    const char* kind;   // "Remember": the buttons easyRememberChallengeButton ...
    const char* label;  // the row's heading
    const char* about;  // one line on the rule
};

constexpr ChallengeRow kRows[] = {
    {"Remember", "Remember", "The colours vanish when you start"},
    {"NoFail", "No-Fail", "Every cube, no mistake"},
    {"AllColors", "All Colors", "Boards of many colours"},
    {"Swapped", "Swapped", "Left is right, up is down"},
};

void lock(engine::GameObject& button, const std::string& name, bool shown) {
    engine::GameObject& veil = ui::image(button, name, {0, 0}, kTierButton, kLockVeil).gameObject();
    ui::image(veil, name + "Body", {0, -18}, {96, 74}, kLockMetal);
    ui::image(veil, name + "ShackleLeft", {-32, 38}, {15, 56}, kLockMetal);
    ui::image(veil, name + "ShackleRight", {32, 38}, {15, 56}, kLockMetal);
    ui::image(veil, name + "ShackleTop", {0, 64}, {79, 15}, kLockMetal);
    ui::image(veil, name + "Keyhole", {0, -12}, {16, 30}, kLockVeil);
    veil.setActive(shown);
}

}  // namespace

void buildChallengeMenu(engine::GameObject& canvas) {
    // Below the coins and the two bests, which stay up as on the mode menu.
    engine::GameObject& holder = ui::fullScreen(canvas, "challengesHolder");
    engine::GameObject& panel = ui::image(holder, "challengesPanel", {0, -202}, {1000, 1494}, ui::kPanel).gameObject();
    ui::text(panel, "challengesTitle", {0, 672}, {960, 110}, "Challenges", 84);
    float y = 482;
    for (const ChallengeRow& row : kRows) {
        const std::string kind = row.kind;
        ui::text(panel, "challengeHeading" + kind, {0, y + 112}, {960, 76}, row.label, 62);
        ui::text(panel, "challengeAbout" + kind, {0, y + 60}, {960, 46}, row.about, 36);
        engine::Button& easy =
            ui::button(panel, "easy" + kind + "ChallengeButton", {-220, y - 40}, kTierButton, kEasy, "Easy", 60);
        lock(easy.gameObject(), "easy" + kind + "ChallengeLockedImage", false);
        engine::Button& middle =
            ui::button(panel, "middle" + kind + "ChallengeButton", {220, y - 40}, kTierButton, kMiddle, "Middle", 60);
        lock(middle.gameObject(), "middle" + kind + "ChallengeLockedImage", true);
        y -= 290;
    }
    ui::button(panel, "backFromChallengesButton", {0, -608}, {440, 120}, kBack, "Back", 56);
    holder.setActive(false);
}

void buildChallengeEndScreens(engine::GameObject& canvas) {
    engine::GameObject& win = ui::fullScreen(canvas, "challengeWinHolder");
    engine::GameObject& winPanel = ui::image(win, "challengeWinPanel", {0, 230}, {940, 900}, ui::kPanel).gameObject();
    ui::text(winPanel, "challengeWinText", {0, 220}, {880, 360}, "", 72);
    for (const char* tier :
         {"EasyNoFail", "MiddleNoFail", "EasyAllColors", "MiddleAllColors", "EasyRemember", "MiddleRemember"})
        ui::button(winPanel, std::string("next") + tier + "ChallengeButton", {0, -110}, {640, 190}, kNext, "Next stage",
                   72)
            .gameObject()
            .setActive(false);
    ui::button(winPanel, "backToMenuFromChallengeWinButton", {0, -330}, {440, 130}, kBack, "Menu", 56);
    win.setActive(false);

    engine::GameObject& completed = ui::fullScreen(canvas, "challengeCompletedHolder");
    engine::GameObject& panel =
        ui::image(completed, "challengeCompletedPanel", {0, 130}, {940, 1100}, ui::kPanel).gameObject();
    ui::text(panel, "challengeCompletedText", {0, 130}, {880, 700}, "", 68);
    // The payment's blanks leave room for the coin beside the number.
    ui::image(panel, "challengeCompletedCoin", {96, -72}, {60, 60}, {1.0f, 0.84f, 0.15f, 1.0f});
    ui::button(panel, "backToMenuFromChallengeCompletedButton", {0, -420}, {440, 130}, kBack, "Menu", 56);
    completed.setActive(false);
}

}  // namespace scene
