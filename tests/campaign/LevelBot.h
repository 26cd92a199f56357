#pragma once
// A player for campaign levels in the headless game. It follows the solution path a level file
// keeps beside the level, the way a person plays it: it taps the colour buttons, hops with the
// keys A, D, W, S and, every third hop, with a swipe over the play area, all through the input
// layer, and waits for each hop to land before the next. It checks every landing against the
// path, so a level whose board or solution has changed fails at the step that no longer fits.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/LevelSolution.h"
#include "controller/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptRunner.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "support/TestWorld.h"

namespace campaign_test {

class LevelBot {
public:
    explicit LevelBot(testing_support::TestWorld& tw) : tw_(tw) {}

    std::string error;  // why the bot gave up, empty while all is well
    int hops = 0;
    int swipes = 0;
    // A person hops and taps a colour at a casual pace, slower than the bot: the seconds a
    // person would have spent on the played steps beyond the bot's own time.
    static constexpr double kPersonPace = 0.6;
    double personExtra = 0;
    // Whether the solution's waits are for a clock that runs without the character (a boss's
    // attacks): a slower person then waits that much less.
    bool waitsAbsorbPace = false;

    // Runs script lines through the input layer (taps, swipes, waits) to their end.
    bool Script(const std::string& lines) {
        engine::ScriptRunner runner;
        std::string out, why;
        runner.setOutput([&out](const std::string& l) { out += l + "\n"; });
        if (!runner.parse(lines, why)) return Fail(why);
        for (int frames = 0; frames < 20000; ++frames) {
            runner.beforeFrame(tw_.world());
            if (runner.finished()) break;
            tw_.step();
        }
        if (runner.exitCode() != 0) return Fail(out);
        return true;
    }
    bool Tap(const std::string& control) { return Script("tap " + control + "\n"); }

    // Plays the steps from the round's start.
    bool Play(const std::vector<levels::SolutionStep>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const levels::SolutionStep& s = steps[i];
            step_ = i;
            const double began = engine::Time::time();
            bool ok = true;
            switch (s.kind) {
                case levels::SolutionStep::Kind::Colour: ok = Tap(std::string(rowOf(s.colour).button)); break;
                case levels::SolutionStep::Kind::Wait:
                    tw_.advance(s.seconds);
                    if (waitsAbsorbPace) personExtra -= std::min(personExtra, static_cast<double>(s.seconds));
                    break;
                case levels::SolutionStep::Kind::Hop: ok = Hop(s.hop); break;
            }
            if (!ok) return false;
            if (s.kind != levels::SolutionStep::Kind::Wait)
                personExtra += std::max(0.0, kPersonPace - (engine::Time::time() - began));
        }
        return true;
    }

    // Waits until a win screen shows (a level's, a challenge stage's or a completed series'), at
    // most `seconds`.
    bool WaitForWin(double seconds = 1.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            GameManager* gm = GameManager::instance.get();
            if (gm)
                for (const engine::Ref<engine::GameObject>* holder :
                     {&gm->levelWinHolder, &gm->challengeWinHolder, &gm->challengeCompletedHolder})
                    if (*holder && (*holder)->activeInHierarchy()) return true;
            tw_.step();
        }
        return Fail("no win screen after the last step");
    }

    // Waits until the round has started (a boss level starts it after its intro), at most
    // `seconds`.
    bool WaitForRound(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            GameManager* gm = GameManager::instance.get();
            if (gm && gm->isLevelRoundStarted) return true;
            tw_.step();
        }
        return Fail("the round did not start");
    }

    // The controls are swapped (the Swapped challenge): each hop asks for the opposite way.
    bool swapped = false;

private:
    bool Fail(std::string why) {
        if (error.empty()) error = "step " + std::to_string(step_ + 1) + ": " + why;
        return false;
    }

    static engine::Vec3 Offset(levels::Hop h) {
        switch (h) {
            case levels::Hop::Left: return {-1, 0, 0};
            case levels::Hop::Right: return {1, 0, 0};
            case levels::Hop::Forwards: return {0, 0, 1};
            case levels::Hop::Backwards: return {0, 0, -1};
        }
        return {};
    }

    static levels::Hop Opposite(levels::Hop h) {
        switch (h) {
            case levels::Hop::Left: return levels::Hop::Right;
            case levels::Hop::Right: return levels::Hop::Left;
            case levels::Hop::Forwards: return levels::Hop::Backwards;
            case levels::Hop::Backwards: return levels::Hop::Forwards;
        }
        return h;
    }

    // The hop under way: the campaign movement's, or in a Swapped run the grid movement's.
    bool Jumping(engine::GameObject& character) {
        if (swapped) {
            auto* grid = character.getComponent<PlayerMovement>();
            return grid && grid->isJumping;
        }
        auto* level = character.getComponent<PlayerLevelMovement>();
        return level && level->isJumping;
    }

    bool Hop(levels::Hop h) {
        PlayerInteraction* player = PlayerInteraction::instance.get();
        if (!player) return Fail("no character");
        engine::GameObject& character = player->gameObject();
        const bool canHop = swapped ? character.getComponent<PlayerMovement>() &&
                                          character.getComponent<PlayerMovement>()->isActiveAndEnabled()
                                    : character.getComponent<PlayerLevelMovement>() &&
                                          character.getComponent<PlayerLevelMovement>()->isActiveAndEnabled();
        if (!canHop) return Fail("the character cannot hop");
        engine::Transform& t = character.transform();
        const engine::Vec3 target = t.position() + Offset(h);
        // With swapped controls the player asks for the opposite way to hop this way.
        const levels::Hop asked = swapped ? Opposite(h) : h;
        // Every third hop is a swipe over the play area, the others are keys.
        if (++hops % 3 == 0) {
            ++swipes;
            static const char* kSwipes[] = {"left", "right", "up", "down"};
            if (!Script(std::string("swipe ") + kSwipes[static_cast<int>(asked)] + "\n")) return false;
        } else {
            static const engine::Key kKeys[] = {engine::Key::A, engine::Key::D, engine::Key::W, engine::Key::S};
            tw_.world().input().keyDown(kKeys[static_cast<int>(asked)]);
            tw_.world().input().keyUp(kKeys[static_cast<int>(asked)]);
            tw_.step();
        }
        // The hop runs, lands, and its reset comes a moment later.
        for (int i = 0; i < 8 && !Jumping(character); ++i) tw_.step();
        if (!Jumping(character)) return Fail("the hop did not start");
        // A landing that ends the round's phase may move the character on (a boss teleports it), so
        // the hop counts where it stood when it came to rest on the target, if it ever did.
        auto onTarget = [&] {
            const engine::Vec3 p = t.position();
            return std::fabs(p.x - target.x) <= 0.15f && std::fabs(p.z - target.z) <= 0.15f;
        };
        bool reached = false;
        for (int i = 0; i < 60 && Jumping(character); ++i) {
            tw_.step();
            reached = reached || (!Jumping(character) && onTarget());
        }
        for (int i = 0; i < 2; ++i) {
            tw_.step();
            reached = reached || onTarget();
        }
        if (player->playerDied) return Fail("the character died");
        const engine::Vec3 at = t.position();
        if (!reached)
            return Fail("landed at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + "), not (" +
                        std::to_string(target.x) + ", " + std::to_string(target.z) + ")");
        return true;
    }

    testing_support::TestWorld& tw_;
    size_t step_ = 0;
};

}  // namespace campaign_test
