// A boss level's big title and "Beat the boss to unlock new stuff!" are shown while the boss
// shows itself, and a few seconds into the fight nothing of the interface lies over the play area
// between the top bar and the colour buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace campaign_test;

namespace {

class BossBanner : public BossLevelScene {
protected:
    engine::ScreenRect rectOf(const std::string& name) {
        return engine::RectTransform::placementOf(object(name)).screenBounds();
    }
    // The names of the shown graphics that reach into the rows from y0 up to y1 (screen pixels,
    // from the bottom).
    std::vector<std::string> graphicsOver(float y0, float y1) {
        std::vector<std::string> out;
        for (engine::Canvas* c : engine::UiSystem::of(tw.world()).canvases()) {
            std::vector<engine::GameObject*> todo{&c->gameObject()};
            while (!todo.empty()) {
                engine::GameObject* g = todo.back();
                todo.pop_back();
                if (!g->activeInHierarchy()) continue;
                for (engine::Graphic* gr : g->getComponents<engine::Graphic>())
                    if (gr->isActiveAndEnabled() && gr->color().a > 0.01f) {
                        const engine::ScreenRect r = engine::RectTransform::placementOf(*g).screenBounds();
                        if (r.y < y1 && r.y + r.height > y0 && r.x < tw.world().screenWidth() && r.x + r.width > 0)
                            out.push_back(g->name());
                        break;
                    }
                for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
            }
        }
        return out;
    }
};

TEST_F(BossBanner, TheBannersShowThroughTheIntroAndLeaveTheFightClear) {
    for (int level : {5, 20, 35, 50}) {
        SCOPED_TRACE(level);
        load([level](engine::Settings& s) { s.setInt("LevelUnlocked", level); });
        play("tap playButton\ntap levelButton\n");
        gm().LevelButtonOfLevel_isClicked(level);
        tw.advance(2.0);
        ASSERT_FALSE(gm().isLevelRoundStarted) << "still the intro";
        const std::vector<std::string> intro = graphicsOver(0, static_cast<float>(tw.world().screenHeight()));
        for (const char* banner : {"bossLevelImageMid", "newStuffUnlockedHolder"})
            EXPECT_NE(std::find(intro.begin(), intro.end(), banner), intro.end()) << banner << " in the intro";
        // The coin count is hidden for the intro, its icon with it.
        for (const char* coin : {"coinText", "coinIcon", "coinIconInner"})
            EXPECT_EQ(std::find(intro.begin(), intro.end(), coin), intro.end()) << coin << " in the intro";

        for (int i = 0; i < 60 * 40 && !gm().isLevelRoundStarted; ++i) tw.step();
        ASSERT_TRUE(gm().isLevelRoundStarted);
        SpareTheCharacter();
        tw.advance(3.0);
        // The play area: below the top bar, above the colour buttons' upper row.
        const float top = rectOf("levelTopBar").y;
        const float bottom = rectOf("redButton").y + rectOf("redButton").height;
        ASSERT_LT(bottom, top);
        EXPECT_EQ(graphicsOver(bottom, top), std::vector<std::string>{}) << "over the fight";
    }
}

}  // namespace
