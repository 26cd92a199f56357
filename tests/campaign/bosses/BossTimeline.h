#pragma once
// Watches a boss level frame by frame on the game clock and notes when each watched event is
// first seen, counted from the frame in which the boss component first stands in the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../CampaignScene.h"
#include "platform/core/Time.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"

namespace campaign_test {

class BossTimeline {
public:
    struct Event {
        std::string name;
        std::function<bool()> seen;
    };

    // The game time at which the boss started; the frame after the level's button.
    double origin = 0;
    std::map<std::string, double> at;

    void Watch(std::string name, std::function<bool()> seen) { events_.push_back({std::move(name), std::move(seen)}); }
    // Runs after every frame, before the events are looked at (for counts the events read).
    void Track(std::function<void()> fn) { trackers_.push_back(std::move(fn)); }

    // Steps the game until `seconds` after the origin, checking the events after every frame.
    void RunUntil(testing_support::TestWorld& tw, double seconds) {
        while (engine::Time::time() - origin < seconds) {
            tw.step();
            for (const auto& fn : trackers_) fn();
            for (const Event& e : events_)
                if (!at.count(e.name) && e.seen()) at[e.name] = engine::Time::time() - origin;
        }
    }

    struct Expected {
        std::string name;
        double t = 0;
        // The timed steps before it in the boss's chain. A delayed call runs in the first frame
        // at or after its time and the next delay counts from there, so each step may add up to
        // a frame.
        int steps = 0;
    };

    // Each expected event was seen at its time: never more than a frame and a half early, and
    // late by at most that and a frame per step before it (two and a half frames for an event
    // that gives no steps).
    void Expect(const std::vector<Expected>& expected) const {
        constexpr double kFrame = 1.0 / 60.0;
        for (const Expected& e : expected) {
            auto it = at.find(e.name);
            if (it == at.end()) {
                ADD_FAILURE() << e.name << " was never seen (expected at " << e.t << " s)";
                continue;
            }
            const double late = (e.steps > 0 ? e.steps + 1.5 : 2.5) * kFrame;
            const double early = (e.steps > 0 ? 1.5 : 2.5) * kFrame;
            EXPECT_GE(it->second, e.t - early) << e.name;
            EXPECT_LE(it->second, e.t + late) << e.name;
        }
    }

private:
    std::vector<Event> events_;
    std::vector<std::function<void()>> trackers_;
};

// The game scene with boss level `n` chosen from the level list: the boss starts in the first
// frame after the choice, which is the timeline's origin.
class BossLevelScene : public CampaignScene {
protected:
    BossTimeline timeline;

    template <class Boss>
    Boss& OpenBossLevel(int n) {
        load([n](engine::Settings& s) { s.setInt("LevelUnlocked", n); });
        play("tap playButton\ntap levelButton\n");
        gm().LevelButtonOfLevel_isClicked(n);
        tw.step();
        timeline.origin = engine::Time::time();
        Boss* boss = tw.world().findComponent<Boss>();
        if (!boss) ADD_FAILURE() << "level " << n << " has no boss";
        return *boss;
    }
    // No contact ends the round from now on (the character counts as dead already), so that
    // the boss's clock can be watched for as long as a test likes.
    void SpareTheCharacter() { PlayerInteraction::instance->playerDied = true; }
    CameraFollowScript& camera() { return *CameraFollowScript::instance.get(); }
};

}  // namespace campaign_test
