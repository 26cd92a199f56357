#pragma once
// The account settings of the local game services: which leaderboards exist and who the local
// player is. Every value can be replaced through the stored settings.
#include <string>
#include <vector>

namespace engine {

class Settings;

struct LeaderboardInfo {
    std::string id;     // what the game posts to
    std::string title;  // what the leaderboard screen shows
};

struct GameServicesConfig {
    // Stored keys that override the defaults below.
    static constexpr const char* kPatternBoardKey = "ServicesPatternLeaderboard";
    static constexpr const char* kSnakeBoardKey = "ServicesSnakeLeaderboard";
    static constexpr const char* kPlayerNameKey = "ServicesPlayerName";
    // The name the player chose in the game, used when no services name is stored.
    static constexpr const char* kGamePlayerNameKey = "PlayerName";
    static constexpr const char* kFailSignInKey = "ServicesFailSignIn";

    std::vector<LeaderboardInfo> leaderboards;
    std::string playerName;
    std::string databaseFile = "leaderboards.db";  // inside the data folder

    // The defaults with the stored overrides applied: the Pattern and Snake boards, and as the
    // player the stored services name, else the name chosen in the game, else the login name of
    // the desktop user (or "Player").
    static GameServicesConfig fromSettings(const Settings& settings);
    // The first usable of the two stored names, or empty.
    static std::string storedPlayerName(const Settings& settings);
    // A leaderboard id or player name we accept: 1 to 128 (ids) or 64 (names) bytes, no control
    // characters.
    static bool validId(const std::string& id);
    static bool validPlayerName(const std::string& name);
};

}  // namespace engine
