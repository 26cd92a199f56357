/*
 * Keeps the sign-in state of the local player and passes scores between the game and a leaderboard
 * store. Configuration and store are both created on first need, so read calls work before
 * configure(), while sign-in insists on configure() and activate(). Results are settled within the
 * request itself; just the callback waits, posted through NextFrameCall. The leaderboard screen
 * belongs to the scene, and screen_ is a reference that has to be dropped when the scene goes.
 */
#include "platform/services/GameServices.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/LeaderboardScreen.h"
#include "platform/services/NextFrameCall.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace engine {

GameServices::GameServices(World& world) : world_(world) {}

GameServices::~GameServices() = default;

GameServices& GameServices::of(World& world) {
    if (auto* s = world.subsystem<GameServices>()) return *s;
    return world.addSubsystem<GameServices>(world);
}

void GameServices::configure() {
    configure(GameServicesConfig::fromSettings(Settings::store()));
    // Set after the call, because the other overload clears it.
    configuredFromStore_ = true;
}

void GameServices::configure(GameServicesConfig config) {
    // An open store is kept when the file name is unchanged; otherwise it is dropped and store()
    // opens the new file on its next use.
    const bool newFile = !config_ || config_->databaseFile != config.databaseFile;
    config_ = std::move(config);
    if (newFile) store_.reset();
    configured_ = true;
    configuredFromStore_ = false;
}

std::string GameServices::playerName() const {
    // A configuration passed in by the caller fixes the name, so the stored names are consulted
    // only when the settings came from the store.
    if (configuredFromStore_) {
        std::string stored = GameServicesConfig::storedPlayerName(Settings::store());
        if (!stored.empty()) return stored;
    }
    return config().playerName;
}

void GameServices::activate() {
    if (!configured_) Log::warning("game services: activated before being configured; using the defaults");
    // Called for its effect of filling config_. configured_ stays as it was, so activating alone
    // does not make sign-in succeed.
    config();
    active_ = true;
}

const GameServicesConfig& GameServices::config() const {
    if (!config_) config_ = GameServicesConfig::fromSettings(Settings::store());
    return *config_;
}

LeaderboardStore& GameServices::store() const {
    if (!store_) store_ = std::make_unique<LeaderboardStore>(DataFolder::file(config().databaseFile));
    return *store_;
}

bool GameServices::knownBoard(std::string_view id) const {
    const auto& boards = config().leaderboards;
    return std::any_of(boards.begin(), boards.end(), [&](const LeaderboardInfo& b) { return b.id == id; });
}

void GameServices::authenticate(Callback done, const RefBase& owner) {
    bool ok = true;
    if (!configured_ || !active_) {
        Log::warning("game services: sign-in asked for before the services were configured and activated");
        ok = false;
    } else if (failSignIn_ || Settings::store().getInt(GameServicesConfig::kFailSignInKey) == 1) {
        Log::info("game services: sign-in refused (set to fail)");
        ok = false;
    } else if (!GameServicesConfig::validPlayerName(playerName())) {
        Log::warning("game services: no usable player name; sign-in failed");
        ok = false;
    }
    // isAuthenticated() changes here, before the callback has run. A failed attempt ends an
    // earlier sign-in.
    authenticated_ = ok;
    if (ok) Log::info("game services: signed in");
    if (done) NextFrameCall::post(world_, owner, [done = std::move(done), ok] { done(ok); });
}

std::string GameServices::localPlayerName() const { return authenticated_ ? playerName() : std::string(); }

void GameServices::reportScore(int64_t score, std::string_view leaderboardId, Callback done, const RefBase& owner) {
    bool ok = false;
    if (!authenticated_) {
        Log::info("game services: score not posted, the player is not signed in");
    } else if (!knownBoard(leaderboardId)) {
        Log::warning("game services: score not posted, no leaderboard with the id given");
    } else {
        // Reached only when signed in and with a configured board, so a refused score does not
        // touch the store.
        ok = store().submit(leaderboardId, playerName(), score);
    }
    if (done) NextFrameCall::post(world_, owner, [done = std::move(done), ok] { done(ok); });
}

std::vector<ScoreEntry> GameServices::bestScores(std::string_view leaderboardId, size_t limit) const {
    return store().best(leaderboardId, limit);
}

void GameServices::showLeaderboards() {
    // An open screen goes first; otherwise screen_ would be overwritten and the old one could no
    // longer be closed from here.
    closeLeaderboards();
    std::vector<LeaderboardScreen::Board> boards;
    // The scores are read once, now; a score posted while the screen is open appears when it is
    // shown again.
    for (const LeaderboardInfo& b : leaderboards())
        boards.push_back({b.title, bestScores(b.id, LeaderboardScreen::kShownScores)});
    const std::string status =
        authenticated_ ? "Signed in as " + playerName() : std::string("Not signed in: new scores are not posted");
    LeaderboardScreen& screen = LeaderboardScreen::build(world_, boards, status, [this] { closeLeaderboards(); });
    screen_ = Ref<GameObject>(&screen.gameObject());
}

void GameServices::closeLeaderboards() {
    if (GameObject* g = screen_.get()) world_.destroy(*g);
    screen_.reset();
}

bool GameServices::leaderboardsShown() const {
    GameObject* g = screen_.get();
    // A screen already asked to be destroyed counts as closed even while its object can still be
    // reached.
    return g && !g->destroyRequested();
}

void GameServices::sceneUnloaded() { screen_.reset(); }

}  // namespace engine
