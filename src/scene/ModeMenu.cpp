// The mode menu: the modes, the paint canvases and the way back. Hidden until the start page's
// play button opens it.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct MenuButton {
    const char* name;
    const char* label;
    engine::Vec2 position;
    engine::Vec2 size;
};

constexpr engine::Vec2 kWide{640, 150};
constexpr engine::Vec2 kHalf{480, 130};

// The order the controller hides them in when a mode starts.
constexpr MenuButton kButtons[] = {
    {"patternPlayButton", "Pattern", {0, 560}, kWide},
    {"snakePlayButton", "Snake", {0, 380}, kWide},
    {"levelButton", "Levels", {0, 200}, kWide},
    {"challengeButton", "Challenges", {0, 20}, kWide},
    {"paintButton", "Paint", {0, -160}, kWide},
    {"paint10_10PlayButton", "10 x 10", {-270, -340}, kHalf},
    {"paint20_20PlayButton", "20 x 20", {270, -340}, kHalf},
    {"paint30_30PlayButton", "30 x 30", {-270, -500}, kHalf},
    {"paint40_40PlayButton", "40 x 40", {270, -500}, kHalf},
    {"paintX_XPlayButton", "Own size", {-270, -660}, kHalf},
    {"characterEditorButton", "Character editor", {0, -820}, kWide},
    {"backFromPlayMode", "Back", {-370, 860}, {300, 130}},
    {"paintCBNButton", "By number", {270, -660}, kHalf},
};

}  // namespace

void buildModeMenu(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "modeMenuHolder");
    for (const MenuButton& b : kButtons) {
        engine::Button& button =
            ui::button(holder, b.name, b.position, b.size, ui::kButton, b.label, b.size.y < 150 ? 48.0f : 60.0f);
        button.gameObject().setActive(false);
    }
}

}  // namespace scene
