// Once a boss level's run is lost, the boss's later steps that hop, carry, teleport or free the
// character leave it where it died, with no movement to play on under the lose screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss04Script.h"
#include "campaign/bosses/LevelBoss05Script.h"
#include "campaign/bosses/LevelBoss06Script.h"
#include "campaign/bosses/LevelBoss08Script.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "campaign/bosses/LevelBoss10Script.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class BossAfterRunEnd : public BossLevelScene {};

// A named step of the level's boss, run now.
template <class Boss>
std::function<bool(engine::World&)> step(const char* name) {
    return [name](engine::World& w) {
        Boss* boss = w.findComponent<Boss>();
        return boss && boss->call(name);
    };
}

TEST_F(BossAfterRunEnd, LaterStepsLeaveALostCharacterWhereItIs) {
    const struct {
        int level;
        const char* what;
        std::function<bool(engine::World&)> run;
    } kCases[] = {
        {20, "hop forwards", step<LevelBoss04Script>("HeroJumpMoveHeroHelper")},
        {20, "hop left", step<LevelBoss04Script>("JumpLeft")},
        {25, "round start", step<LevelBoss05Script>("StartRound")},
        {30, "carry to round two", step<LevelBoss06Script>("JumpToRound2")},
        {40, "hop forwards", step<LevelBoss08Script>("HeroJumpMoveHeroHelper")},
        {40, "teleport to the big holder",
         [](engine::World& w) {
             GameManager::instance->cubeNumberTillWin = 76;
             return step<LevelBoss08Script>("CheckCubeNumberTillWin")(w);
         }},
        {40, "movement back", step<LevelBoss08Script>("ActivateMovementAgain")},
        {45, "hop forwards", step<LevelBoss09Script>("JumpLeft")},
        {50, "round start", step<LevelBoss10Script>("StartRound")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + c.what);
        load([&](engine::Settings& s) { s.setInt("LevelUnlocked", c.level); });
        play("tap playButton\ntap levelButton\n");
        gm().LevelButtonOfLevel_isClicked(c.level);
        for (int i = 0; i < 60 * 40 && !gm().isLevelRoundStarted; ++i) tw.step();
        ASSERT_TRUE(gm().isLevelRoundStarted) << "the round starts";
        tw.advance(0.5);
        gm().LevelGameOver();
        tw.advance(0.5);
        engine::GameObject& character = *gm().playerInformation.get();
        // Where it stands on what carries it: a boss's ground may still move under it.
        const engine::Vec3 at = character.transform().localPosition();

        ASSERT_TRUE(c.run(tw.world()));
        tw.advance(2.0);
        tw.pressKey(engine::Key::W);
        tw.advance(1.0);
        const engine::Vec3 now = character.transform().localPosition();
        EXPECT_LT(std::fabs(now.x - at.x) + std::fabs(now.z - at.z), 0.05f)
            << "moved from (" << at.x << ", " << at.z << ") to (" << now.x << ", " << now.z << ")";
        EXPECT_FALSE(character.getComponent<PlayerLevelMovement>()->isActiveAndEnabled());
    }
}

}  // namespace
