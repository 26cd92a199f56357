#pragma once
// A player that wanders: it plays a campaign level, a challenge stage, a Swapped path, Snake or
// Pattern with random legal input from a seed (keys, swipes, colour buttons, waits, the pause
// button at random moments, any button an end screen shows), now and then following the level's
// own solution for a while so that it gets deep into the level. Every frame it checks what must
// hold whatever a player does:
// - within 2 s of game time after any hop the run has ended or the character stands on something;
// - no live character gets below the world's floor under a level, nor stays below its board
//   (three quarters of a unit under its lowest cell and its start);
// - every load of the game scene starts at time scale 1 and shows a button to go on;
// - from wherever the run ended up, the start page can be reached by the screen's own buttons.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "campaign/LevelLibrary.h"
#include "campaign/LevelSolution.h"
#include "campaign/WorldFloorScript.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameColours.h"
#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace campaign_test {

// Where a run goes.
struct WanderTarget {
    enum class Kind { Level, Stage, Swapped, Snake, Pattern } kind;
    int number = 0;                                        // the level, or the stage's counter
    const challenge_series::LevelTier* tier = nullptr;     // a stage's tier
    const challenge_series::SwappedTier* swapped = nullptr;  // a Swapped tier
    std::string name() const {
        switch (kind) {
            case Kind::Level: return "level " + std::to_string(number);
            case Kind::Stage: return tier->StageTemplate(number);
            case Kind::Swapped: return std::string(swapped->level);
            case Kind::Snake: return "Snake";
            case Kind::Pattern: return "Pattern";
        }
        return "";
    }
};

inline std::vector<WanderTarget> AllWanderTargets() {
    std::vector<WanderTarget> out;
    for (int n = 1; n <= 50; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "level%03d", n);
        const auto& shipped = LevelLibrary::ShippedNames();
        if (std::find(shipped.begin(), shipped.end(), name) != shipped.end())
            out.push_back({WanderTarget::Kind::Level, n});
    }
    for (const auto& tier : challenge_series::LevelTiers())
        for (int k = 1; k <= tier.stages; ++k) out.push_back({WanderTarget::Kind::Stage, k, &tier});
    for (const auto& tier : challenge_series::SwappedTiers())
        out.push_back({WanderTarget::Kind::Swapped, tier.middle ? 1 : 0, nullptr, &tier});
    out.push_back({WanderTarget::Kind::Snake});
    out.push_back({WanderTarget::Kind::Pattern});
    return out;
}

class WanderingPlayer {
public:
    WanderingPlayer(testing_support::TestWorld& tw, uint32_t seed) : tw_(tw), rng_(seed) {}

    std::vector<std::string> broken;  // the invariants broken, with where and when
    double gameSeconds = 0;           // game time played
    int runs = 0, wins = 0, losses = 0, pauses = 0, hops = 0;

    // One run: from the start page to the target, played until it ends or `limit` seconds of game
    // time have passed, then back to the start page.
    void Run(const WanderTarget& target, double limit) {
        target_ = target.name();
        if (std::getenv("CUBILOOM_WANDER_TRACE")) std::fprintf(stderr, "wander: %s\n", target_.c_str());
        ++runs;
        PrepareAndLoad(target);
        if (!Open(target)) return;
        Play(target, limit);
        ReachStartPage();
    }

private:
    // ---- frames and the invariants -----------------------------------------------------------

    void Frame() {
        const double before = tw_.world().clock().gameTime;
        ++frames_;
        tw_.step();
        gameSeconds += tw_.world().clock().gameTime - before;
        Check();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Waits `seconds` of game time, or as many frames of real time when the game stands still.
    void Wait(double seconds) {
        const double until = tw_.world().clock().gameTime + seconds;
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && tw_.world().clock().gameTime + 1e-9 < until; ++i)
            Frame();
    }

    void Break(const std::string& what) {
        if (broken.size() >= 50) return;
        const std::string line = target_ + " at " + std::to_string(tw_.world().clock().gameTime) + " s: " + what +
                                 " (after: " + Recent() + ")";
        for (const std::string& b : broken)
            if (b.substr(0, b.find(" at ")) == target_ && b.find(what) != std::string::npos) return;
        broken.push_back(line);
    }
    std::string Recent() const {
        std::string out;
        const size_t from = actions_.size() > 8 ? actions_.size() - 8 : 0;
        for (size_t i = from; i < actions_.size(); ++i) out += (i > from ? " " : "") + actions_[i];
        return out;
    }
    void Did(const std::string& a) {
        if (std::getenv("CUBILOOM_WANDER_TRACE")) std::fprintf(stderr, "wander: %ld %.2f %s\n", frames_, tw_.world().clock().gameTime, a.c_str());
        actions_.push_back(a);
        if (actions_.size() > 64) actions_.erase(actions_.begin(), actions_.begin() + 32);
    }

    PlayerInteraction* Player() {
        PlayerInteraction* p = PlayerInteraction::instance.get();
        return p && p->gameObject().activeInHierarchy() ? p : nullptr;
    }
    bool Jumping(PlayerInteraction& p) {
        auto* level = p.gameObject().getComponent<PlayerLevelMovement>();
        auto* grid = p.gameObject().getComponent<PlayerMovement>();
        return (level && level->isActiveAndEnabled() && level->isJumping) ||
               (grid && grid->isActiveAndEnabled() && grid->isJumping);
    }
    bool Ended() {
        GameManager* gm = GameManager::instance.get();
        PlayerInteraction* p = Player();
        if (!gm) return true;
        if (p && p->playerDied) return true;
        for (const engine::Ref<engine::GameObject>* holder :
             {&gm->levelWinHolder, &gm->challengeWinHolder, &gm->challengeCompletedHolder})
            if (*holder && (*holder)->activeInHierarchy()) return true;
        return false;
    }
    bool Won() {
        GameManager* gm = GameManager::instance.get();
        if (!gm) return false;
        for (const engine::Ref<engine::GameObject>* holder :
             {&gm->levelWinHolder, &gm->challengeWinHolder, &gm->challengeCompletedHolder})
            if (*holder && (*holder)->activeInHierarchy()) return true;
        return false;
    }
    // At rest on something: not hopping, not falling, and about where it was a sixth of a second
    // ago (a ride moves it slower than that).
    bool Stands(PlayerInteraction& p) {
        if (Jumping(p)) return false;
        auto* body = p.gameObject().getComponent<engine::Rigidbody>();
        return body && std::fabs(body->velocity().y) < 0.5f && std::fabs(heights_.front() - heights_.back()) < 0.4f;
    }

    void Check() {
        engine::World& w = tw_.world();
        const double now = w.clock().gameTime;
        GameManager* gm = GameManager::instance.get();
        // A new load of the game scene: its controller is new.
        if (gm && gm != scene_.get()) {
            scene_ = engine::Ref<GameManager>(gm);
            if (engine::Time::timeScale() != 1.0f)
                Break("the scene was loaded at time scale " + std::to_string(engine::Time::timeScale()));
            framesSinceLoad_ = 0;
            wayOnSeen_ = false;
            floor_ = 1e9f;
            worldFloor_ = -1e8f;
            startSeen_ = false;
            floorCheckAt_ = -1;
        }
        ++framesSinceLoad_;
        if (!wayOnSeen_) {
            if (framesSinceLoad_ % 10 == 0) wayOnSeen_ = !ShownButtons().empty();
            if (!wayOnSeen_ && framesSinceLoad_ > 180) {
                Break("no button to go on 3 s after a load");
                wayOnSeen_ = true;
            }
        }
        PlayerInteraction* p = Player();
        if (!p) {
            hopAt_ = -1;
            return;
        }
        if (!startSeen_ && gm && gm->levelGame) {
            // The board's floor lies under the start too: some levels start the character below
            // their cells (a pad under the board, a lift up to it).
            startSeen_ = true;
            floor_ = std::min(floor_, p->gameObject().transform().position().y - 0.75f);
        }
        // The hop rule.
        heights_.push_back(p->gameObject().transform().position().y);
        if (heights_.size() > 10) heights_.erase(heights_.begin());
        const bool jumping = Jumping(*p);
        if (jumping && !wasJumping_) {
            hopAt_ = now;
            ++hops;
        }
        wasJumping_ = jumping;
        if (hopAt_ >= 0) {
            if (Ended() || Stands(*p))
                hopAt_ = -1;
            else if (now - hopAt_ > 2.0) {
                const engine::Vec3 at = p->gameObject().transform().position();
                Break("2 s after a hop the run goes on with the character on nothing, at (" + std::to_string(at.x) +
                      ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
                hopAt_ = -1;
            }
        }
        // The floors: the world's under a level, and three quarters of a unit under the lowest cell.
        if (now - floorCheckAt_ > 1.0) {
            floorCheckAt_ = now;
            const float lowest = LowestCell(worldFloor_);
            if (lowest < 1e8f) floor_ = std::min(floor_, lowest - 0.75f);
        }
        const engine::Vec3 at = p->gameObject().transform().position();
        // Nothing alive gets below the world's floor: the frame that takes it there ends the run.
        if (!p->playerDied && !Ended() && at.y < worldFloor_) {
            if (belowWorldSince_ < 0) belowWorldSince_ = now;
            if (now - belowWorldSince_ > 0.1) {
                Break("a live character below the world's floor (" + std::to_string(worldFloor_) + ") at y " +
                      std::to_string(at.y));
                worldFloor_ = -1e9f;  // once a run
            }
        } else {
            belowWorldSince_ = -1;
        }
        if (!p->playerDied && floor_ < 1e8f && at.y < floor_) {
            if (belowSince_ < 0) belowSince_ = now;
            auto* body = p->gameObject().getComponent<engine::Rigidbody>();
            const bool still = !jumping && body && std::fabs(body->velocity().y) < 0.1f;
            if (still && stillBelowSince_ < 0) stillBelowSince_ = now;
            if (!still) stillBelowSince_ = -1;
            if (now - belowSince_ > 2.0 || (stillBelowSince_ >= 0 && now - stillBelowSince_ > 0.5)) {
                Break("a live character below the level's floor (" + std::to_string(floor_) + ") at y " +
                      std::to_string(at.y));
                belowSince_ = stillBelowSince_ = -1;
                floor_ = -1e9f;  // once a run
            }
        } else {
            belowSince_ = stillBelowSince_ = -1;
        }
    }

    // The top of the lowest cell of a board: a cube map's cell or a cube's support; and the
    // world's floor, where a level has one.
    float LowestCell(float& worldFloor) {
        static const std::regex kCell("r[0-9]+c[0-9]+");
        float lowest = 1e9f;
        VisitShown([&](engine::GameObject* g) {
            if (auto* f = g->getComponent<WorldFloorScript>(); f && f->isActiveAndEnabled() && worldFloor >= -1e8f)
                worldFloor = f->floorY;
            if (!std::regex_match(g->name(), kCell) && !g->getComponent<ColoredCubeScript>()) return;
            lowest = std::min(lowest, g->transform().position().y);
        });
        return lowest;
    }

    // Every object shown in the world, parents before their children.
    template <class Visit>
    void VisitShown(Visit visit) {
        std::vector<engine::GameObject*> todo;
        for (const auto& r : tw_.world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (!g->activeInHierarchy()) continue;
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
            visit(g);
        }
    }

    std::vector<engine::GameObject*> ShownButtons() {
        std::vector<engine::GameObject*> out;
        VisitShown([&](engine::GameObject* g) {
            auto* b = g->getComponent<engine::Button>();
            if (b && b->isActiveAndEnabled() && b->interactable()) out.push_back(g);
        });
        std::sort(out.begin(), out.end(),
                  [](engine::GameObject* a, engine::GameObject* b) { return a->name() < b->name(); });
        return out;
    }
    bool Shown(const std::string& name) {
        engine::GameObject* g = tw_.world().find(name);
        auto* b = g && g->activeInHierarchy() ? g->getComponent<engine::Button>() : nullptr;
        return b && b->isActiveAndEnabled() && b->interactable();
    }

    // ---- input -------------------------------------------------------------------------------

    // Script lines through the input layer, frame by frame with the checks.
    bool Script(const std::string& lines) {
        engine::ScriptRunner runner;
        std::string out;
        runner.setOutput([&out](const std::string& l) { if (out.empty()) out = l; });
        std::string why;
        if (!runner.parse(lines, why)) return false;
        for (int frames = 0; frames < 3000; ++frames) {
            runner.beforeFrame(tw_.world());
            if (runner.finished()) break;
            Frame();
        }
        const bool ok = runner.finished() && runner.exitCode() == 0;
        if (!ok) {
            Did("[" + out + "]");
            Frame();  // a refused tap still takes a moment, so that a retry meets a later frame
        }
        return ok;
    }
    bool Tap(const std::string& name) {
        Did("tap " + name);
        return Script("tap " + name + "\n");
    }
    void Key(engine::Key k, const char* name) {
        Did(name);
        tw_.world().input().keyDown(k);
        tw_.world().input().keyUp(k);
        Frame();
    }
    void Hop(int way) {
        static const engine::Key kKeys[] = {engine::Key::A, engine::Key::D, engine::Key::W, engine::Key::S};
        static const char* kNames[] = {"A", "D", "W", "S"};
        static const char* kSwipes[] = {"left", "right", "up", "down"};
        if (Pick(3) == 0) {
            Did(std::string("swipe ") + kSwipes[way]);
            Script(std::string("swipe ") + kSwipes[way] + "\n");
        } else {
            Key(kKeys[way], kNames[way]);
        }
    }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double Between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    // The pause button of the screen, if one is shown.
    std::string PauseButton() {
        for (const char* b : {"pauseLevelButton", "pauseSnakeButton", "pausePatternButton"})
            if (Shown(b)) return b;
        return "";
    }
    // Pauses, waits a little (real time: the game stands still) and goes on, or now and then
    // leaves for the menu from the pause panel.
    void PauseAWhile(bool mayLeave) {
        const std::string pause = PauseButton();
        if (pause.empty()) return;
        ++pauses;
        Tap(pause);
        Frames(10 + Pick(50));
        if (mayLeave && Pick(6) == 0 && Shown("backToMenuFromPauseButton")) {
            Tap("backToMenuFromPauseButton");
            return;
        }
        if (Shown("playAgainButton")) Tap("playAgainButton");
    }

    // A random action of play: a hop, a colour, a wait or a pause.
    void RandomAction() {
        const int a = Pick(10);
        if (a < 5) {
            Hop(Pick(4));
            Wait(Between(0.05, 0.6));
        } else if (a < 7) {
            std::vector<std::string> colours;
            for (const GameColourRow& row : kGameColourTable)
                if (Shown(std::string(row.button))) colours.emplace_back(row.button);
            if (!colours.empty()) Tap(colours[Pick(static_cast<int>(colours.size()))]);
        } else if (a < 9) {
            Did("wait");
            Wait(Between(0.2, 2.5));
        } else {
            PauseAWhile(true);
        }
    }

    // ---- a run -------------------------------------------------------------------------------

    void PrepareAndLoad(const WanderTarget& t) {
        engine::Settings& s = tw_.settings();
        s.setInt("PlayerNameCheck", 1);
        s.setString("PlayerName", "Ada");
        s.setInt("BeginVideo", 1);
        s.setInt("PaintTutorial", 11);
        s.setInt("LevelUnlocked", t.kind == WanderTarget::Kind::Level ? t.number : 1);
        if (t.kind == WanderTarget::Kind::Stage) s.setInt(std::string(t.tier->counter->name), t.number);
        if (t.kind == WanderTarget::Kind::Swapped) s.setInt("SwappedChallenge", t.number);
        actions_.clear();
        Did("load");
        tw_.world().loadScene(scene::kGameScene);
        Frame();
    }

    static std::string ButtonOf(std::string_view handler) {
        std::string n(handler.substr(0, handler.find("_isClicked")));
        n[0] = static_cast<char>(n[0] - 'A' + 'a');
        return n;
    }

    bool Open(const WanderTarget& t) {
        Frames(6);
        if (!Tap("playButton")) return Break("no Play button on the start page"), false;
        bool ok = true;
        switch (t.kind) {
            case WanderTarget::Kind::Level: {
                char button[32];
                std::snprintf(button, sizeof button, "levelButton%03d", t.number);
                ok = Tap("levelButton") && Tap(button);
                break;
            }
            case WanderTarget::Kind::Stage: ok = Tap("challengeButton") && Tap(ButtonOf(t.tier->starter)); break;
            case WanderTarget::Kind::Swapped:
                ok = Tap("challengeButton") &&
                     Tap(t.swapped->middle ? "middleSwappedChallengeButton" : "easySwappedChallengeButton");
                break;
            case WanderTarget::Kind::Snake: ok = Tap("snakePlayButton"); break;
            case WanderTarget::Kind::Pattern: ok = Tap("patternPlayButton"); break;
        }
        if (!ok) Break("could not open it from the menus");
        return ok;
    }

    std::vector<levels::SolutionStep> SolutionOf(const WanderTarget& t) {
        std::string name;
        if (t.kind == WanderTarget::Kind::Level) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "level%03d", t.number);
            name = buf;
        } else if (t.kind == WanderTarget::Kind::Stage) {
            name = t.tier->StageTemplate(t.number);
        } else if (t.kind == WanderTarget::Kind::Swapped) {
            name = std::string(t.swapped->level);
        } else {
            return {};
        }
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        return doc ? doc->solution : std::vector<levels::SolutionStep>{};
    }

    // What the character stands on is an obstacle: anything but a cell of a cube map or a cube.
    bool OnAnObstacle() {
        static const std::regex kCell("r[0-9]+c[0-9]+");
        PlayerInteraction* p = Player();
        if (!p) return false;
        if (p->gameObject().parent()) return true;  // carried
        const engine::Vec3 at = p->gameObject().transform().position();
        const auto hit = engine::Physics::raycast(at - engine::Vec3{0, 0.2f, 0}, {0, -1, 0}, 0.4f);
        if (!hit || !hit->collider) return false;
        engine::GameObject& g = hit->gameObject();
        if (&g == &p->gameObject()) return false;
        return !std::regex_match(g.name(), kCell) && !g.getComponent<ColoredCubeScript>() &&
               !(g.parent() && std::regex_match(g.parent()->name(), kCell));
    }

    void Play(const WanderTarget& t, double limit) {
        const double start = tw_.world().clock().gameTime;
        const long firstFrame = frames_;
        // Game time, or real time for a game that stands still.
        auto timeUp = [&] {
            return tw_.world().clock().gameTime - start > limit || frames_ - firstFrame > static_cast<long>(limit * 120);
        };
        // Waits for a round to start, pausing now and then during its countdown or intro.
        if (Shown("startLevelButton") || Shown("startPatternButton")) {
            Wait(Between(0.3, 2.0));
            if (Pick(4) == 0) PauseAWhile(false);
            Tap(Shown("startLevelButton") ? "startLevelButton" : "startPatternButton");
        }
        for (int i = 0; i < 600 && !timeUp(); ++i) {
            GameManager* gm = GameManager::instance.get();
            if (!gm || gm->isLevelRoundStarted || gm->isPatternRoundStarted || gm->snakeGame || gm->swappedGame) break;
            if (Pick(200) == 0) PauseAWhile(false);
            Frame();
        }
        // Faithful runs keep to the solution with pauses only; the others stray from it.
        const std::vector<levels::SolutionStep> solution = SolutionOf(t);
        const bool faithful = !solution.empty() && Pick(4) == 0;
        const bool swapped = t.kind == WanderTarget::Kind::Swapped;
        size_t next = 0;
        bool wandering = solution.empty();
        while (!timeUp() && !Ended() && GameManager::instance.get()) {
            if (!wandering && next < solution.size()) {
                // On an obstacle the player strays most: a hop or a wait there is where rides and
                // plates go wrong.
                const double detour = faithful ? 0.08 : (OnAnObstacle() ? 0.6 : 0.08);
                if (Between(0, 1) < detour) {
                    const int a = faithful ? 4 : Pick(5);
                    if (a < 2) {
                        Did("wait");
                        Wait(Between(0.3, 3.0));
                    } else if (a < 4) {
                        Hop(Pick(4));
                        wandering = true;
                    } else {
                        PauseAWhile(false);
                    }
                    continue;
                }
                const levels::SolutionStep& s = solution[next++];
                switch (s.kind) {
                    case levels::SolutionStep::Kind::Colour: Tap(std::string(rowOf(s.colour).button)); break;
                    case levels::SolutionStep::Kind::Wait:
                        Did("wait");
                        Wait(s.seconds);
                        break;
                    case levels::SolutionStep::Kind::Hop: {
                        static const int kOpposite[] = {1, 0, 3, 2};
                        const int way = static_cast<int>(s.hop);
                        Hop(swapped ? kOpposite[way] : way);
                        // The hop lands and its reset comes a moment later.
                        Wait(0.1);
                        for (int i = 0; i < 90 && Player() && Jumping(*Player()); ++i) Frame();
                        Frames(2);
                        break;
                    }
                }
                continue;
            }
            if (solution.empty() && t.kind == WanderTarget::Kind::Pattern && Shown("startPatternButton")) {
                Tap("startPatternButton");
                continue;
            }
            RandomAction();
        }
        if (Won())
            ++wins;
        else if (Ended())
            ++losses;
        // The end screens: a pause now and then, then any button they offer.
        for (int i = 0; i < 3 && GameManager::instance.get() && Ended(); ++i) {
            Wait(Between(0.2, 2.0));
            if (!PauseButton().empty() && Pick(2) == 0) {
                ++pauses;
                Tap(PauseButton());
                Frames(5);
            }
            std::vector<engine::GameObject*> buttons = ShownButtons();
            std::vector<std::string> names;
            for (engine::GameObject* b : buttons) {
                const std::string& n = b->name();
                bool colour = false;
                for (const GameColourRow& row : kGameColourTable) colour |= n == row.button;
                if (!colour && n.find("rating") == std::string::npos) names.push_back(n);
            }
            if (names.empty()) continue;
            Tap(names[Pick(static_cast<int>(names.size()))]);
            Wait(1.5);
            if (Player() && !Ended()) {
                // A next stage or a restart: play on a little.
                for (int k = 0; k < 8 && !Ended(); ++k) RandomAction();
            }
        }
    }

    // From wherever the run is: the start page within a few taps of the screen's own buttons,
    // waiting out a stretch with none (a boss's intro shows no button for up to 14 s) and a
    // countdown that covers them.
    void ReachStartPage() {
        static const std::regex kBack("(backToMenu|backFrom).*|paintExitButton|paintNoSaveAndGoBackButton");
        const long firstFrame = frames_;
        for (int taps = 0; taps < 20 && frames_ - firstFrame < 30 * 60;) {
            if (Shown("playButton")) return;
            std::string back;
            for (engine::GameObject* b : ShownButtons())
                if (std::regex_match(b->name(), kBack)) back = b->name();
            if (back.empty()) back = PauseButton();
            if (!back.empty()) {
                if (Tap(back)) ++taps;
                Wait(0.3);
            } else {
                Did("wait");
                Frames(60);
            }
        }
        if (!Shown("playButton")) {
            std::string shown;
            for (engine::GameObject* b : ShownButtons()) shown += " " + b->name();
            Break("no way back to the start page; shown:" + shown);
            engine::Time::setTimeScale(1.0f);
        }
    }

    testing_support::TestWorld& tw_;
    std::mt19937 rng_;
    std::string target_;
    std::vector<std::string> actions_;
    engine::Ref<GameManager> scene_;
    long frames_ = 0;
    std::vector<float> heights_;  // the character's last heights, a frame apart
    int framesSinceLoad_ = 0;
    bool wayOnSeen_ = true;
    bool startSeen_ = false;  // the character's start height is in floor_
    bool wasJumping_ = false;
    double hopAt_ = -1;
    float floor_ = 1e9f;        // under the lowest cell; 1e9: none seen yet
    float worldFloor_ = -1e8f;  // the world's floor; -1e9 once broken in this load
    double floorCheckAt_ = -1;
    double belowSince_ = -1, stillBelowSince_ = -1, belowWorldSince_ = -1;
};

}  // namespace campaign_test
