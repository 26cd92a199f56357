/*
 * Turns stored settings into the list of leaderboards and the player's name, replacing unusable
 * values with fallbacks so that a bad setting does not stop the services.
 */
#include "platform/services/GameServicesConfig.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/services/LeaderboardStore.h"
#include "platform/storage/Settings.h"

namespace engine {

namespace {

std::string desktopUser() {
    for (const char* var : {"USER", "LOGNAME"}) {
        const char* v = std::getenv(var);
        // An unset or unusable USER moves on to LOGNAME, and "Player" is the last resort.
        if (v && GameServicesConfig::validPlayerName(v)) return v;
    }
    return "Player";
}

std::string boardId(const Settings& s, const char* key, const char* fallback) {
    std::string id = s.getString(key);
    // An empty value counts as not set and gets the default silently; an unusable one gets it with
    // a warning.
    if (id.empty()) return fallback;
    if (GameServicesConfig::validId(id)) return id;
    Log::warning(std::string("game services: the stored ") + key +
                 " is not a usable leaderboard id; using the default");
    return fallback;
}

}  // namespace

bool GameServicesConfig::validId(const std::string& id) {
    return LeaderboardStore::validName(id, LeaderboardStore::kMaxIdBytes);
}

bool GameServicesConfig::validPlayerName(const std::string& name) {
    return LeaderboardStore::validName(name, LeaderboardStore::kMaxPlayerBytes);
}

GameServicesConfig GameServicesConfig::fromSettings(const Settings& s) {
    GameServicesConfig c;
    c.leaderboards.push_back({boardId(s, kPatternBoardKey, "pattern_highscores"), "Pattern"});
    c.leaderboards.push_back({boardId(s, kSnakeBoardKey, "snake_highscores"), "Snake"});
    const std::string services = s.getString(kPlayerNameKey);
    // This only warns; the choice is made by storedPlayerName(), which skips the bad name too.
    // With a 65-byte services name and "P1" chosen in the game, the warning is logged and the
    // player is "P1".
    if (!services.empty() && !validPlayerName(services))
        Log::warning("game services: the stored player name is not usable; using the name chosen in the game");
    const std::string name = storedPlayerName(s);
    c.playerName = name.empty() ? desktopUser() : name;
    return c;
}

std::string GameServicesConfig::storedPlayerName(const Settings& s) {
    for (const char* key : {kPlayerNameKey, kGamePlayerNameKey}) {
        std::string name = s.getString(key);
        if (!name.empty() && validPlayerName(name)) return name;
    }
    return {};
}

}  // namespace engine
