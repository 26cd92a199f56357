// The wandering player goes through the campaign levels, the challenge stages, both Swapped
// paths, Snake and Pattern with random input from a few seeds, and no invariant it checks breaks.
// The suite plays every tenth target of the list from each seed (a different tenth for each);
// the long runs of tools/wander.sh play them all: CUBILOOM_WANDER_SEEDS (how many seeds),
// CUBILOOM_WANDER_FIRST (the first), CUBILOOM_WANDER_SECONDS (game time a run may last),
// CUBILOOM_WANDER_STRIDE (every how many targets) and CUBILOOM_WANDER_ONLY (the targets whose
// name holds it: "level 13", "Remember"); CUBILOOM_WANDER_TRACE prints every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WanderingPlayer.h"
#include "platform/core/Time.h"
#include "platform/services/WebLinks.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST(WanderingPlayer, EveryLevelStageAndModeUnderRandomInput) {
    const bool longRun = std::getenv("CUBILOOM_WANDER_SEEDS") != nullptr;
    const int seeds = EnvInt("CUBILOOM_WANDER_SEEDS", 3);
    const int first = EnvInt("CUBILOOM_WANDER_FIRST", 1);
    const double limit = EnvInt("CUBILOOM_WANDER_SECONDS", longRun ? 90 : 20);
    const int stride = std::max(1, EnvInt("CUBILOOM_WANDER_STRIDE", longRun ? 1 : 10));
    const char* only = std::getenv("CUBILOOM_WANDER_ONLY");
    const auto targets = campaign_test::AllWanderTargets();
    double seconds = 0;
    int runs = 0, wins = 0, losses = 0, pauses = 0, hops = 0;
    // Links it taps open nothing.
    const engine::WebLinks::Launcher browser =
        engine::WebLinks::setLauncher([](const std::vector<std::string>&) { return true; });
    for (int seed = first; seed < first + seeds; ++seed) {
        testing_support::TestWorld tw(static_cast<uint64_t>(seed));
        scene::registerScenes(tw.world());
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();
        campaign_test::WanderingPlayer player(tw, static_cast<uint32_t>(seed));
        for (size_t i = 0; i < targets.size(); ++i) {
            if (static_cast<int>(i % static_cast<size_t>(stride)) != (seed * 7) % stride) continue;
            if (!only || !*only || targets[i].name().find(only) != std::string::npos) player.Run(targets[i], limit);
        }
        for (const std::string& b : player.broken) ADD_FAILURE() << "seed " << seed << ": " << b;
        seconds += player.gameSeconds;
        runs += player.runs, wins += player.wins, losses += player.losses, pauses += player.pauses, hops += player.hops;
        engine::Time::setTimeScale(1.0f);
    }
    engine::WebLinks::setLauncher(browser);
    std::printf("wandering player: seeds %d..%d, %d runs, %.2f h of game time, %d hops, %d pauses, %d won, %d lost\n",
                first, first + seeds - 1, runs, seconds / 3600, hops, pauses, wins, losses);
    EXPECT_GT(hops, runs) << "the player hops";
    EXPECT_GT(wins + losses, 0) << "runs come to their ends";
    // Over every target, some runs follow their solutions to a win.
    if (stride == 1 && runs >= 40) {
        EXPECT_GT(wins, 0) << "some runs are won";
    }
}

}  // namespace
