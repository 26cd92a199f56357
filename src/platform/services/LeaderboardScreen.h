#pragma once
// The leaderboard screen of the local game services: the best scores of every board, a line on
// the sign-in state and a back button, on a canvas over the game's screens.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/LeaderboardStore.h"

namespace engine {

class World;

class LeaderboardScreen : public Behaviour<LeaderboardScreen> {
public:
    static constexpr int kSortOrder = 20000;
    static constexpr size_t kShownScores = 10;

    struct Board {
        std::string title;
        std::vector<ScoreEntry> best;  // best first
    };

    // A new screen "LeaderboardScreen" at the root of the scene. Board i is the child "Board<i>"
    // with the texts "Title" and "Scores"; `onBack` runs when "BackButton" is tapped.
    static LeaderboardScreen& build(World& world, const std::vector<Board>& boards, const std::string& status,
                                    std::function<void()> onBack);

    // "1. Ada  150" lines, best first, or "No scores yet".
    static std::string listing(const std::vector<ScoreEntry>& best);
};

}  // namespace engine
