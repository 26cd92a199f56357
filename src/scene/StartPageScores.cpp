// The start page's coin count and best scores.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

// The labels are siblings of the numbers, not their children, so hiding a number leaves its label
// up. Each number's centre sits 90 units under its label's, 380 against 290.
void buildStartPageScores(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "startPageScoresHolder");
    ui::text(holder, "coinText", {-250, 860}, {240, 100}, "0", 56);
    ui::text(holder, "patternHighscoreLabel", {-250, 380}, {420, 80}, "Pattern", 48);
    ui::text(holder, "patternHighscore", {-250, 290}, {420, 120}, "0", 88);
    ui::text(holder, "snakeHighscoreLabel", {250, 380}, {420, 80}, "Snake", 48);
    ui::text(holder, "snakeHighscore", {250, 290}, {420, 120}, "0", 88);
}

}  // namespace scene
