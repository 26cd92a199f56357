// The mode menu that Play opens: the seven mode buttons, and under the paint button the six
// paint canvases, which only the paint button shows. All hidden until Play; the scores above
// stay up.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct MenuButton {
    const char* name;
    const char* label;
    engine::Vec2 position;
    engine::Vec2 size;
    engine::Color colour;
};

constexpr engine::Vec2 kWide{680, 130};
constexpr engine::Vec2 kHalf{460, 90};
constexpr engine::Color kMode{0.22f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kPattern{0.16f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kSnake{0.95f, 0.55f, 0.12f, 1.0f};
constexpr engine::Color kPaint{0.85f, 0.30f, 0.60f, 1.0f};
constexpr engine::Color kPaintCanvas{0.93f, 0.50f, 0.74f, 1.0f};
constexpr engine::Color kBack{0.35f, 0.37f, 0.45f, 1.0f};

constexpr MenuButton kButtons[] = {
    {"patternPlayButton", "Pattern", {0, 330}, kWide, kPattern},
    {"snakePlayButton", "Snake", {0, 180}, kWide, kSnake},
    {"levelButton", "Levels", {0, 30}, kWide, kMode},
    {"challengeButton", "Challenges", {0, -120}, kWide, kMode},
    {"paintButton", "Paint", {0, -270}, kWide, kPaint},
    {"paint10_10PlayButton", "10 x 10", {-240, -385}, kHalf, kPaintCanvas},
    {"paint20_20PlayButton", "20 x 20", {240, -385}, kHalf, kPaintCanvas},
    {"paint30_30PlayButton", "30 x 30", {-240, -490}, kHalf, kPaintCanvas},
    {"paint40_40PlayButton", "40 x 40", {240, -490}, kHalf, kPaintCanvas},
    {"paintX_XPlayButton", "Own size", {-240, -595}, kHalf, kPaintCanvas},
    {"paintCBNButton", "By number", {240, -595}, kHalf, kPaintCanvas},
    {"characterEditorButton", "Character editor", {0, -725}, kWide, kMode},
    {"backFromPlayMode", "Back", {0, -865}, {320, 110}, kBack},
};

}  // namespace

void buildModeMenu(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "modeMenuHolder");
    for (const MenuButton& b : kButtons) {
        engine::Button& button =
            ui::button(holder, b.name, b.position, b.size, b.colour, b.label, b.size.y < 120 ? 46.0f : 62.0f);
        button.gameObject().setActive(false);
    }
    // The menu's heading goes with its first button.
    ui::text(holder.findChild("patternPlayButton") ? *holder.findChild("patternPlayButton") : holder, "modeMenuTitle",
             {0, 125}, {700, 90}, "Choose a mode", 60);
}

}  // namespace scene
