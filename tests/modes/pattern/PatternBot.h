#pragma once
// A player for Pattern runs in the headless game: it taps the controls a person taps (the start
// button, the colour buttons) and hops with the keys A, D, S, W, walking each board as the level
// texts are made for (PatternWalk.h). It reads the board from the scene: the cubes under the
// spawn lines of the board in play and whether each is filled.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PatternWalk.h"
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGridScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"

namespace pattern_test {

class PatternBot {
public:
    // `frame` runs one frame of the game of the given length; the bot calls nothing else to pass
    // time. It plays at `playFrame` seconds a frame and waits at `waitFrame`.
    PatternBot(engine::World& world, std::function<void(float)> frame, float playFrame = 1.0f / 60,
               float waitFrame = 1.0f / 60)
        : world_(world), run_(std::move(frame)), play_(playFrame), wait_(waitFrame) {}

    std::string error;  // why the bot gave up, empty while all is well

    LevelEndlessGeneratorScript& Sequence() const { return *LevelEndlessGeneratorScript::instance.get(); }
    GameManager& Controller() const { return *GameManager::instance.get(); }

    // Lets `s` seconds pass in waiting frames.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::ceil(s / wait_ - 1e-6)); i < n; ++i) run_(wait_);
    }

    // Presses a shown, usable button by its object's name.
    bool Press(const std::string& name) {
        engine::GameObject* g = world_.find(name);
        engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
        if (!b || !b->press()) return Fail("cannot press '" + name + "'");
        Frame();
        return true;
    }

    // The board in play: the slot of the current step.
    engine::GameObject* Board() const {
        LevelEndlessGeneratorScript& s = Sequence();
        return s.BoardInSlot(s.patternNumber % 2 != 0 ? 1 : 2);
    }
    static PatternGridScript* Grid(engine::GameObject* board) {
        if (!board) return nullptr;
        for (const auto& c : board->components())
            if (auto* g = dynamic_cast<PatternGridScript*>(c.get())) return g;
        return nullptr;
    }

    // Waits until the character stands on the board of the current step: the board is placed
    // 0.35 s after the last one was cleared, its hand-over jump follows after the step's delay,
    // lands 2 s later, and the character then comes to rest.
    bool WaitForLanding(const std::string& jump) {
        for (int i = 0; i < 240 && Controller().isInvoking("CreateNextLevel"); ++i) Frame();
        for (int i = 0; i < 240 && Sequence().isInvoking(jump); ++i) Frame();
        if (Controller().isInvoking("CreateNextLevel") || Sequence().isInvoking(jump))
            return Fail("the hand-over " + jump + " never came");
        Seconds(2.25);
        return !Dead();
    }

    // Taps the start button and walks the board until its last cube is filled.
    bool ClearBoard() {
        const int step = Sequence().patternNumber;
        if (!Press("startPatternButton")) return false;
        for (int hops = 0; Sequence().patternNumber == step; ++hops) {
            if (hops > 2000) return Fail("no end to the board of step " + std::to_string(step));
            if (!HopTowardsNextCube()) return false;
        }
        return true;
    }

    // Hops onto the nearest cube holding a colour it does not have: another colour of the board
    // if there is one, else none at all (the colour a hand-over leaves).
    bool HopOntoWrongColour() {
        Cells cells = Read();
        if (!cells.ok) return Fail("no board to read");
        std::vector<int> path =
            PathToNearest(cells.columns, cells.rows, cells.here, [&](int i) { return cells.kind[i] > 0; });
        if (path.empty()) return Fail("no cube left to land on");
        const int target = cells.kind[static_cast<size_t>(path.back())];
        for (int other = 1; other <= 8; ++other) {
            engine::GameObject* g = other == target ? nullptr : world_.find(ColourButton(other));
            engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
            if (b && b->isInteractable()) {
                Press(ColourButton(other));
                break;
            }
        }
        for (int to : path) {
            if (!Hop(cells, cells.here, to) && !error.empty() && error != "the character died") return false;
            cells.here = to;
        }
        Seconds(0.2);
        return true;
    }

    bool Dead() {
        PlayerInteraction* p = PlayerInteraction::instance.get();
        if (p && p->playerDied) return Fail("the character died");
        return false;
    }

private:
    struct Cells {
        bool ok = false;
        int columns = 0, rows = 0, here = -1;
        std::vector<int> kind;  // 1 to 8 for a cube still to fill, else 0
    };

    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    static std::string ColourButton(int kind) {
        static const char* names[] = {"redButton",  "greenButton",  "blueButton",      "orangeButton",
                                      "pinkButton", "yellowButton", "tourquoisButton", "violetButton"};
        return names[(kind - 1) & 7];
    }

    // The cell under a world point of the board at rest (centred on x 0, z 2.8).
    static int CellAt(engine::Vec3 p, int columns, int rows) {
        const int c = static_cast<int>(std::lround(p.x + static_cast<float>(columns - 1) / 2));
        const int r = static_cast<int>(std::lround(static_cast<float>(rows - 1) / 2 + 2.8f - p.z));
        if (c < 0 || c >= columns || r < 0 || r >= rows) return -1;
        return r * columns + c;
    }

    Cells Read() {
        Cells out;
        PatternGridScript* grid = Grid(Board());
        engine::GameObject* character = Sequence().localPlayer.get();
        if (!grid || !character) return out;
        out.columns = grid->Size().columns;
        out.rows = grid->Size().rows;
        out.kind.assign(static_cast<size_t>(out.columns * out.rows), 0);
        for (int n = 1; n <= out.rows; ++n) {
            engine::GameObject* line = grid->SpawnLine(n)->get();
            if (!line) continue;
            for (int i = 0; i < line->childCount(); ++i) {
                engine::GameObject& cell = line->child(i);
                if (cell.childCount() == 0) continue;
                auto* cube = cell.child(0).getComponent<ColoredCubeScript>();
                if (!cube || cube->touched) continue;
                const int at = CellAt(cell.transform().position(), out.columns, out.rows);
                if (at >= 0) out.kind[static_cast<size_t>(at)] = ColoredCubeScript::KindOfTag(cell.child(0).tag());
            }
        }
        out.here = CellAt(character->transform().position(), out.columns, out.rows);
        out.ok = out.here >= 0;
        return out;
    }

    bool HopTowardsNextCube() {
        Cells cells = Read();
        if (!cells.ok)
            return Fail("the character is not on the board of step " + std::to_string(Sequence().patternNumber));
        std::vector<int> path =
            PathToNearest(cells.columns, cells.rows, cells.here, [&](int i) { return cells.kind[i] > 0; });
        if (path.empty()) return Fail("no cube to reach on step " + std::to_string(Sequence().patternNumber));
        const int target = path.back();
        for (size_t k = 0; k < path.size(); ++k) {
            if (k + 1 == path.size()) {
                PlayerInteraction* p = PlayerInteraction::instance.get();
                const int kind = cells.kind[static_cast<size_t>(target)];
                if (p && p->playerColor != kind && !Press(ColourButton(kind))) return false;
            }
            if (!Hop(cells, cells.here, path[k])) return false;
            cells.here = path[k];
        }
        return !Dead();
    }

    bool Hop(const Cells& cells, int from, int to) {
        const int dr = to / cells.columns - from / cells.columns;
        const int dc = to % cells.columns - from % cells.columns;
        const engine::Key key = dr < 0   ? engine::Key::W
                                : dr > 0 ? engine::Key::S
                                : dc < 0 ? engine::Key::A
                                         : engine::Key::D;
        engine::GameObject* character = Sequence().localPlayer.get();
        auto* movement = character ? character->getComponent<PlayerMovement>() : nullptr;
        if (!movement || !movement->enabled()) return Fail("the character cannot hop");
        world_.input().keyDown(key);
        Frame();
        world_.input().keyUp(key);
        if (!movement->isJumping) return Fail("a hop did not start");
        for (int i = 0; i < 120 && movement->isJumping; ++i) Frame();
        Frame();
        return !Dead();
    }

    void Frame() { run_(play_); }

    engine::World& world_;
    std::function<void(float)> run_;
    float play_, wait_;
};

}  // namespace pattern_test
