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
};

// The order the controller hides them in when a mode starts.
constexpr MenuButton kButtons[] = {
    {"patternPlayButton", "Pattern", {0, 560}},
    {"snakePlayButton", "Snake", {0, 380}},
    {"levelButton", "Levels", {0, 200}},
    {"challengeButton", "Challenges", {0, 20}},
    {"paintButton", "Paint", {0, -160}},
    {"paint10_10PlayButton", "10 x 10", {-270, -340}},
    {"paint20_20PlayButton", "20 x 20", {270, -340}},
    {"paint30_30PlayButton", "30 x 30", {-270, -500}},
    {"paint40_40PlayButton", "40 x 40", {270, -500}},
    {"paintX_XPlayButton", "Own size", {-270, -660}},
    {"characterEditorButton", "Character editor", {0, -820}},
    {"backFromPlayMode", "Back", {-380, 860}},
    {"paintCBNButton", "By number", {270, -660}},
};

}  // namespace

void buildModeMenu(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "modeMenuHolder");
    for (const MenuButton& b : kButtons) {
        const bool small = b.position.x != 0;
        engine::Button& button = ui::button(holder, b.name, b.position, small ? engine::Vec2{480, 130} : engine::Vec2{640, 150},
                                            ui::kButton, b.label, small ? 48.0f : 60.0f);
        button.gameObject().setActive(false);
    }
}

}  // namespace scene
