// The start page: the logo, Play, the shops, leaderboards and options buttons, the news and
// cross-promotion buttons (hidden until a plain start shows one of them), and the coin count
// and best scores, which stay up in the mode menu too.
#include <string>

#include "controller/GameColours.h"
#include "menus/StorageNotice.h"
#include "platform/ui/Text.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Color kPlayGreen{0.16f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kCoinGold{1.0f, 0.80f, 0.15f, 1.0f};
constexpr engine::Color kNewsOrange{1.0f, 0.50f, 0.12f, 1.0f};

engine::GameObject& buildLogo(engine::GameObject& parent) {
    engine::GameObject& logo = ui::node(parent, "gameLogoHolder", {0, 300}, {980, 360});
    // A row of the eight game colours as cube faces over the name.
    for (int i = 0; i < 8; ++i) {
        const float x = -385.0f + 110.0f * static_cast<float>(i);
        const float y = (i % 2 == 0) ? 110.0f : 90.0f;
        engine::Image& shadow =
            ui::image(logo, "logoCubeShadow" + std::to_string(i), {x + 8, y - 8}, {92, 92}, {0.0f, 0.0f, 0.0f, 0.25f});
        shadow.setRaycastTarget(false);
        ui::image(logo, "logoCube" + std::to_string(i), {x, y}, {92, 92},
                  kGameColourTable[static_cast<size_t>(i)].uiTint)
            .setRaycastTarget(false);
    }
    engine::Text& shade = ui::text(logo, "logoTitleShadow", {6, -66}, {980, 200}, "CUBILOOM", 168);
    shade.setColor({0.10f, 0.10f, 0.18f, 0.45f});
    ui::text(logo, "logoTitle", {0, -60}, {980, 200}, "CUBILOOM", 168);
    ui::text(logo, "logoTagline", {0, -165}, {900, 70}, "Hop. Match. Fill every cube.", 46)
        .setColor({1.0f, 1.0f, 1.0f, 0.85f});
    return logo;
}

void buildScores(engine::GameObject& parent) {
    engine::GameObject& holder = ui::fullScreen(parent, "startPageScoresHolder");
    // The coin count, top left beside the colour the character holds in play. The icon hangs on
    // the count, so whatever hides the count hides the icon too.
    engine::Text& coins = ui::text(holder, "coinText", {-170, 860}, {240, 100}, "0", 60);
    coins.setAlignment(engine::TextAlign::MiddleLeft);
    ui::image(coins.gameObject(), "coinIcon", {-165, 0}, {66, 66}, kCoinGold).setRaycastTarget(false);
    ui::image(coins.gameObject(), "coinIconInner", {-165, 0}, {34, 34}, {1.0f, 0.93f, 0.55f, 1.0f})
        .setRaycastTarget(false);

    // The two bests with the trophy between them. Each label hangs below its number, so it
    // leaves the screen whenever the number is hidden (a round in play hides the numbers).
    engine::GameObject& left = ui::text(holder, "patternHighscore", {-300, 620}, {360, 120}, "0", 96).gameObject();
    ui::text(left, "patternHighscoreLabel", {0, 90}, {360, 70}, "PATTERN BEST", 40).setColor({1.0f, 1.0f, 1.0f, 0.8f});
    engine::GameObject& right = ui::text(holder, "snakeHighscore", {300, 620}, {360, 120}, "0", 96).gameObject();
    ui::text(right, "snakeHighscoreLabel", {0, 90}, {360, 70}, "SNAKE BEST", 40).setColor({1.0f, 1.0f, 1.0f, 0.8f});
}

}  // namespace

void buildStartPage(engine::GameObject& canvas) {
    engine::GameObject& page = ui::fullScreen(canvas, "startPageHolder");
    buildScores(page);
    engine::GameObject& logo = buildLogo(page);

    engine::Button& play = ui::button(page, "playButton", {0, -120}, {660, 230}, kPlayGreen, "PLAY", 110);
    ui::image(play.gameObject(), "playButtonShine", {0, 85}, {620, 30}, {1.0f, 1.0f, 1.0f, 0.25f})
        .setRaycastTarget(false);
    ui::button(page, "moreShopsButton", {-330, -400}, {300, 170}, ui::kButton, "Shops", 56);
    ui::button(page, "highscoreButton", {0, -400}, {300, 170}, ui::kButton, "Leaders", 56);
    ui::button(page, "optionsButton", {330, -400}, {300, 170}, ui::kButton, "Options", 56);

    // Inside the logo's group, so they leave the screen with the start page. They share a place:
    // a start shows at most one of them.
    engine::Button& news = ui::button(logo, "newStuffUnlockedOnStartPageButton", {0, -940}, {620, 140}, kNewsOrange,
                                      "New parts for your character!", 44);
    news.gameObject().setActive(false);
    engine::Button& promo = ui::button(logo, "downloadNewGameOnStartPageButton", {0, -940}, {620, 140},
                                       {0.55f, 0.30f, 0.85f, 1.0f}, "Try our other game", 48);
    promo.gameObject().setActive(false);

    // Below the news place: the notice that progress is not being saved, shown only then.
    engine::GameObject& notice = ui::node(logo, "storageNotice", {0, -1105}, {980, 150});
    engine::Image& panel = ui::image(notice, "storageNoticePanel", {0, 0}, {980, 150}, {0.62f, 0.10f, 0.12f, 0.92f});
    panel.setRaycastTarget(false);
    engine::Text& message = ui::text(panel.gameObject(), "storageNoticeText", {0, 0}, {940, 130}, "", 40);
    message.setRaycastTarget(false);
    auto& watcher = notice.addComponent<StorageNotice>();
    watcher.panel = &panel.gameObject();
    watcher.text = &message;
    panel.gameObject().setActive(false);
}

}  // namespace scene
