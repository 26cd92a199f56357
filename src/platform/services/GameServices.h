#pragma once
// The game services of the local desktop: sign-in of the local player and leaderboards kept in
// the data folder. It lives with the world, so the signed-in state outlasts scene loads.
//
//   auto& gs = GameServices::of(world);
//   gs.configure();  gs.activate();
//   gs.authenticate([](bool ok) { ... }, Ref<Component>(this));
//   gs.reportScore(1234, boardId, [](bool ok) { ... }, Ref<Component>(this));
//
// Every callback comes exactly once, on the main thread, on a later frame than the request
// (see NextFrameCall); a callback tied to an owner is dropped when the owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/services/GameServicesConfig.h"
#include "platform/services/LeaderboardStore.h"

namespace engine {

class GameObject;
class World;

class GameServices : public Subsystem {
public:
    using Callback = std::function<void(bool success)>;

    explicit GameServices(World& world);
    ~GameServices() override;
    // The world's services, added on first use.
    static GameServices& of(World& world);

    // The client configuration: with no argument, the defaults and the stored overrides.
    void configure();
    void configure(GameServicesConfig config);
    // Makes these services the ones the game's sign-in and leaderboard calls go to.
    void activate();
    bool configured() const { return configured_; }
    bool active() const { return active_; }

    // Signs the local player in. Fails while not configured and activated, while the stored
    // "ServicesFailSignIn" is 1, or while the fail flag is set; a failure also signs out.
    void authenticate(Callback done, const RefBase& owner = {});
    bool isAuthenticated() const { return authenticated_; }
    void signOut() { authenticated_ = false; }
    void setFailSignIn(bool fail) { failSignIn_ = fail; }
    // The signed-in player's name; empty while signed out. Configured from the store, the name
    // follows the stored names as they change (a name chosen after the sign-in counts at once).
    std::string localPlayerName() const;

    // Keeps `score` as the player's best on the board if it beats the stored one. Reports false
    // while signed out, for a board the configuration does not name, or when it cannot be stored.
    void reportScore(int64_t score, std::string_view leaderboardId, Callback done, const RefBase& owner = {});
    // Best first, one entry per player.
    std::vector<ScoreEntry> bestScores(std::string_view leaderboardId, size_t limit = 10) const;
    const std::vector<LeaderboardInfo>& leaderboards() const { return config().leaderboards; }
    const GameServicesConfig& config() const;

    // The leaderboard screen over the current scene; it closes itself with its back button and
    // goes with the scene.
    void showLeaderboards();
    void closeLeaderboards();
    bool leaderboardsShown() const;

    void sceneUnloaded() override;

private:
    LeaderboardStore& store() const;
    bool knownBoard(std::string_view id) const;
    std::string playerName() const;

    World& world_;
    mutable std::optional<GameServicesConfig> config_;
    mutable std::unique_ptr<LeaderboardStore> store_;
    bool configured_ = false;
    bool configuredFromStore_ = true;
    bool active_ = false;
    bool authenticated_ = false;
    bool failSignIn_ = false;
    Ref<GameObject> screen_;
};

}  // namespace engine
