// The level screen of a campaign level or challenge stage. Everything sits in the top eighth of
// the screen (title or boss banner, time bar, seconds, pause) or below the board (the start
// button, where the colour buttons come once the round starts), so the board in the middle stays
// in view: the camera looks straight down on the character, and the cells around it are clear.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Color kBossBanner{0.45f, 0.10f, 0.12f, 0.92f};
constexpr engine::Color kBossTrim{0.95f, 0.75f, 0.20f, 1.0f};
constexpr engine::Color kStart{0.20f, 0.70f, 0.30f, 1.0f};

// A boss title banner: a trim strip as child 0 and the title's text as child 1.
engine::GameObject& bossBanner(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               float fontSize) {
    engine::GameObject& banner = ui::image(parent, name, at, size, kBossBanner).gameObject();
    ui::image(banner, name + "Trim", {0, -size.y / 2 + 6}, {size.x, 12}, kBossTrim);
    ui::text(banner, name + "Text", {0, 4}, {size.x - 40, size.y - 20}, "", fontSize);
    banner.setActive(false);
    return banner;
}

}  // namespace

void buildLevelHud(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "levelGameHolder");
    ui::image(holder, "levelTopBar", {0, 840}, {1080, 240}, {0.06f, 0.07f, 0.10f, 0.55f});
    bossBanner(holder, "bossLevelImageTop", {60, 880}, {440, 100}, 46);
    ui::bar(holder, "timeLeftInLevelSlider", {-60, 775}, {700, 30}, {0.35f, 0.85f, 0.45f, 1.0f});
    ui::text(holder, "timeLeftInLevelText", {405, 775}, {150, 56}, "--", 50);
    ui::button(holder, "pauseLevelButton", {450, 880}, {120, 120}, ui::kButton, "II", 56);

    ui::button(holder, "startLevelButton", {0, -750}, {640, 220}, kStart, "Start", 84);
    holder.setActive(false);

    // A boss level's title, big, and what beating the boss brings. They are the intro's (the
    // level screen is hidden while the boss shows itself) and go when the round starts, so the
    // fight is seen clear, with the small title in the top bar.
    bossBanner(canvas, "bossLevelImageMid", {0, -385}, {900, 150}, 80);
    engine::GameObject& news =
        ui::image(canvas, "newStuffUnlockedHolder", {0, -503}, {760, 70}, {0.06f, 0.07f, 0.10f, 0.7f}).gameObject();
    ui::text(news, "newStuffUnlockedText", {0, 0}, {740, 60}, "Beat the boss to unlock new stuff!", 40);
    news.setActive(false);

    // The title over the bar, clear of the coin count in the top left corner, tall enough for the
    // challenges' two-line titles between the screen's top and the time bar. It is the screen's
    // own, not the level screen's: a Swapped run shows it without the rest of the level screen.
    ui::text(canvas, "currentLevelText", {0, 870}, {440, 150}, "Level", 50).gameObject().setActive(false);
}

}  // namespace scene
