// The new-best screen: the congratulation with the player's name, the score, the outcome of the
// leaderboard post, and the confetti burst that goes off when it shows.
#include <vector>

#include "controller/GameColours.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ParticleBurst.h"
#include "scene/UiBuild.h"

namespace scene {

void buildNewHighscoreScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "newHighscoreHolder");
    // A panel, not a full-screen veil: the confetti flies in the 3D view behind the interface.
    engine::GameObject& panel = ui::image(holder, "newHighscorePanel", {0, 80}, {940, 1060}, ui::kPanel).gameObject();
    ui::text(panel, "highscoreCongratsText", {0, 300}, {900, 380}, "", 76);
    ui::text(panel, "scoreText", {0, -20}, {800, 240}, "0", 200);
    engine::Text& online = ui::text(panel, "onlineHighscoreText", {0, -340}, {900, 220}, "", 48);
    online.setColor({0.85f, 0.90f, 1.0f, 1.0f});
    holder.setActive(false);

    // A world object: it bursts when shown, from below the view's centre upwards.
    engine::GameObject& confetti = canvas.world()->createObject("confettiParticleSystem");
    confetti.transform().setPosition({0.0f, 0.0f, 0.0f});
    engine::ParticleBurst& burst = confetti.addComponent<engine::ParticleBurst>();
    burst.settings().count = 160;
    burst.settings().speedMin = 5;
    burst.settings().speedMax = 10;
    burst.settings().spreadDeg = 40;
    burst.settings().lifetime = 4.0f;
    burst.settings().colors.clear();
    for (const GameColourRow& row : kGameColourTable) burst.settings().colors.push_back(row.uiTint);
    confetti.setActive(false);
}

}  // namespace scene
