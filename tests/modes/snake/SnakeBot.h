#pragma once
// A player for Snake runs in the game (headless or in a window), for the tests and the benches: it taps the controls a
// person taps (Play, Snake, the colour buttons) and hops with the keys A, D and W onto the next path element it sees
// next to the character, once that element has come to rest at its cell.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "controller/GameManager.h"
#include "modes/snake/LevelSnakeGeneratorScript.h"
#include "modes/snake/SnakeCubeScripts.h"
#include "modes/snake/SzenarioChangeGroundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"

namespace snake_test {

// A cell of the board: one per world unit, x to the right, z forwards.
struct Cell {
    int x = 0, z = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

inline Cell CellOf(engine::Vec3 p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))}; }

class SnakeBot {
public:
    // `frame` runs one frame of the game of the given length; the bot passes time only through it.
    SnakeBot(engine::World& world, std::function<void(float)> frame, float playFrame = 1.0f / 30)
        : world_(world), run_(std::move(frame)), play_(playFrame) {}

    std::string error;  // why the bot gave up, empty while all is well
    int filled = 0;     // path cubes the bot's landings filled
    int grounds = 0;    // scenario-change grounds it landed on

    // Presses a shown, usable button by its object's name.
    bool Press(const std::string& name) {
        engine::GameObject* g = world_.find(name);
        engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
        if (!b || !b->press()) return Fail("cannot press '" + name + "'");
        Frame();
        return true;
    }

    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::ceil(s / play_ - 1e-6)); i < n; ++i) Frame();
    }

    engine::GameObject* Character() const {
        LevelSnakeGeneratorScript* g = LevelSnakeGeneratorScript::instance.get();
        return g ? g->localPlayer.get() : nullptr;
    }

    // The next element of the path: an element no one has touched yet, at rest on a cell next
    // to the character's (left, forwards or right).
    struct Next {
        engine::GameObject* object = nullptr;
        Cell cell;
        int kind = 0;         // the cube's colour code; 0 for a scenario-change ground
        bool filled = false;  // a cube already filled (by a colour bomb)
    };
    std::optional<Next> NextElement() {
        engine::GameObject* c = Character();
        if (!c) return std::nullopt;
        const Cell here = CellOf(c->transform().position());
        for (const auto& r : world_.roots()) {
            if (r->destroyRequested()) continue;
            auto* cube = r->getComponent<SnakeCubeScripts>();
            auto* ground = r->getComponent<SzenarioChangeGroundScript>();
            if ((!cube || cube->touched) && (!ground || ground->touched)) continue;
            if (!cube && !ground) continue;
            const engine::Vec3 p = r->transform().position();
            const Cell cell = CellOf(p);
            if (std::abs(p.x - static_cast<float>(cell.x)) > 0.02f ||
                std::abs(p.z - static_cast<float>(cell.z)) > 0.02f)
                continue;
            const int dx = cell.x - here.x, dz = cell.z - here.z;
            if (!((dz == 0 && std::abs(dx) == 1) || (dx == 0 && dz == 1))) continue;
            Next n{r.get(), cell, 0, false};
            if (cube) {
                n.kind = ColoredCubeScript::KindOfTag(r->tag());
                auto* colour = r->getComponent<ColoredCubeScript>();
                n.filled = colour && colour->touched;
            }
            return n;
        }
        return std::nullopt;
    }

    // Waits for the next element to come to rest (at most `patience` seconds), takes its colour
    // and hops onto it. With `wrongColour` it takes another colour of the scenario instead.
    bool HopOn(bool wrongColour = false, double patience = 6.0) {
        std::optional<Next> next = NextElement();
        for (int i = 0; !next && i < static_cast<int>(patience / play_); ++i) {
            Frame();
            if (Dead()) return false;
            next = NextElement();
        }
        if (!next) return Fail("no next path element came within " + std::to_string(patience) + " s");
        if (next->kind != 0 && !next->filled) {
            const int colour = wrongColour ? OtherShownColour(next->kind) : next->kind;
            if (colour == 0) return Fail("no other colour to take");
            PlayerInteraction* p = PlayerInteraction::instance.get();
            if (p && (p->playerColor != colour || wrongColour) && !Press(ButtonOf(colour))) return false;
        }
        engine::GameObject* c = Character();
        const Cell here = CellOf(c->transform().position());
        const engine::Key key = next->cell.z > here.z   ? engine::Key::W
                                : next->cell.x < here.x ? engine::Key::A
                                                        : engine::Key::D;
        if (!Hop(key)) return false;
        if (next->kind != 0 && !next->filled) ++filled;
        if (next->kind == 0) ++grounds;
        return true;
    }

    // Hops off the path: left, right or forwards, to a cell with nothing under it.
    bool HopOffThePath() {
        engine::GameObject* c = Character();
        if (!c) return Fail("no character");
        const engine::Vec3 at = c->transform().position();
        const struct {
            engine::Key key;
            float dx, dz;
        } ways[] = {{engine::Key::A, -1, 0}, {engine::Key::D, 1, 0}, {engine::Key::W, 0, 1}};
        for (const auto& w : ways) {
            const engine::Vec3 above{std::round(at.x) + w.dx, 3, std::round(at.z) + w.dz};
            if (!engine::Physics::raycast(above, {0, -1, 0}, 10)) return Hop(w.key);
        }
        return Fail("path on every side");
    }

    bool Dead() {
        PlayerInteraction* p = PlayerInteraction::instance.get();
        if (p && p->playerDied) return Fail("the character died");
        GameManager* gm = GameManager::instance.get();
        if (gm && gm->HasRunEnded()) return Fail("the run ended");
        return false;
    }

    static std::string ButtonOf(int kind) {
        const GameColourRow* row = rowOfCode(kind);
        return row ? std::string(row->button) : std::string();
    }

private:
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    int OtherShownColour(int kind) {
        for (const GameColourRow& row : kGameColourTable) {
            if (code(row.colour) == kind) continue;
            engine::GameObject* g = world_.find(std::string(row.button));
            engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
            if (b && b->isInteractable()) return code(row.colour);
        }
        return 0;
    }

    bool Hop(engine::Key key) {
        engine::GameObject* c = Character();
        auto* movement = c ? c->getComponent<PlayerMovement>() : nullptr;
        if (!movement || !movement->isActiveAndEnabled()) return Fail("the character cannot hop");
        world_.input().keyDown(key);
        Frame();
        world_.input().keyUp(key);
        if (!movement->isJumping) return Fail("a hop did not start");
        for (int i = 0; i < 60 && movement->isJumping; ++i) Frame();
        Frame();
        return !Dead();
    }

    void Frame() { run_(play_); }

    engine::World& world_;
    std::function<void(float)> run_;
    float play_;
};

}  // namespace snake_test
