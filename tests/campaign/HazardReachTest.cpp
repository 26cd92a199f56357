// Every deadly thing of the campaign reaches a character that stands in its way, in the shipped
// level that uses it. A first run, the character spared, watches the hazard's colliders pass the
// cells of the level and notes the first moment one of them overlaps the box a character standing
// on a cell fills (a cell of a ground that has stood still for the half second before). A second
// run, from the same start, stands the character on that cell half a second before: it must die
// of the hazard. A hazard that never overlaps a standing character (it flies over its head, say)
// fails the first run.
//
// Level 20's walls are fences on the lines between cells that rise and drop in place: they kill a
// character hopping across them, never one standing on a cell, so a test of their own hops over
// each standing one. Not here: level 10's tank, which drives along the deck beyond the board
// where no hop can bring a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelBot.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "controller/GameManager.h"
#include "platform/input/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec3;

// A hazard: the level that uses it and a piece of the name of its deadly object (or of an
// ancestor: a dispenser's balls are its children).
struct Hazard {
    const char* what;
    int level;
    const char* part;
    double scanSeconds;  // how long into the round the first run watches
    int cubesLeft = -1;  // a boss phase that needs this many cubes left; -1: the round's start
    // A trap set off by a character passing it: the object (a piece of its name) the character
    // stands on from the round's start in both runs.
    const char* standFirst = nullptr;
    // Of the objects so named, only those it accepts (two hazards of one template).
    bool (*only)(const engine::GameObject&) = nullptr;
};

bool BigPropeller(const engine::GameObject& g) {
    const LevelBoss09Script* boss = LevelBoss09Script::instance.get();
    return boss && boss->propellerBigAttacker.get() == &g;
}
bool SmallPropeller(const engine::GameObject& g) { return !BigPropeller(g); }

void PrintTo(const Hazard& h, std::ostream* os) { *os << h.what << " of level " << h.level; }

const Hazard kHazards[] = {
    // The deadly obstacle kinds.
    {"swinging gate", 9, "GateLane", 30},
    {"pacing saw", 12, "LaneSaw", 30},
    {"drifting spiked star", 13, "Drifter", 30},
    {"hammer", 13, "Hammer", 30},
    {"needle board", 16, "NeedlesGreen", 30},
    {"needles in bursts", 17, "NeedlesRed", 30},
    {"swapping spikes", 19, "SpikePlate", 10},
    {"salvo dispenser", 22, "Salvo", 30},
    {"pacing ball dispenser", 36, "Level022Ball", 30},
    {"falling die", 23, "Die", 20, -1, "Die4"},
    {"ball dispenser", 32, "Roller", 30},
    {"ball thrower", 34, "Thrower", 30},
    // The bosses' attacks.
    {"drill", 5, "Drill", 60},
    {"tank's spiked ball", 10, "SpikedBall", 60},
    {"owl", 15, "Owl", 80},
    {"Jack Hammer's spikes", 20, "Spikes", 60},
    {"Jack Hammer's spin", 20, "Extension", 90},
    {"cactus", 25, "Cactus", 60},
    {"magician's ball", 30, "Ball", 20, 72},
    {"electric chains", 35, "Chain", 60},
    {"Vuriv's walls", 40, "Wall", 40},
    {"Vuriv's cross", 40, "Cross", 30, 76},
    {"jumper's landing", 50, "Level050Boss", 40},
    {"jumper's spikes", 50, "Spikes", 40},
    // The plane's propellers: the big one down the character's column, the small ones over the
    // row of cubes the plane is laying (the only cells they pass before they fly off the board).
    {"big propeller", 45, "Level045Propeller", 90, -1, nullptr, BigPropeller},
    {"small propellers", 45, "Level045Propeller", 90, -1, nullptr, SmallPropeller},
};

// An oriented box in the world.
struct Box {
    Vec3 c;
    Vec3 axis[3];
    float half[3];
};

float absDot(Vec3 a, Vec3 b) { return std::fabs(engine::dot(a, b)); }

// Separating-axis test of two oriented boxes.
bool Overlap(const Box& a, const Box& b) {
    const Vec3 d = b.c - a.c;
    std::vector<Vec3> axes;
    for (const Vec3& u : a.axis) axes.push_back(u);
    for (const Vec3& u : b.axis) axes.push_back(u);
    for (const Vec3& u : a.axis)
        for (const Vec3& v : b.axis) {
            const Vec3 n = engine::cross(u, v);
            if (engine::dot(n, n) > 1e-6f) axes.push_back(n * (1.0f / std::sqrt(engine::dot(n, n))));
        }
    for (const Vec3& l : axes) {
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * absDot(a.axis[i], l);
            rb += b.half[i] * absDot(b.axis[i], l);
        }
        if (absDot(d, l) > ra + rb) return false;
    }
    return true;
}

bool SphereOverlap(Vec3 centre, float r, const Box& b) {
    const Vec3 d = centre - b.c;
    float dist2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float along = engine::dot(d, b.axis[i]);
        const float out = std::max(0.0f, std::fabs(along) - b.half[i]);
        dist2 += out * out;
    }
    return dist2 <= r * r;
}

// A collider's shape in the world: spheres as such, boxes and capsules as boxes.
struct Shape {
    Box box;
    bool sphere = false;
    float radius = 0;
};

std::optional<Shape> ShapeOf(engine::Collider& col) {
    engine::Transform& t = col.gameObject().transform();
    const Vec3 s = t.lossyScale();
    const Vec3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    Shape out;
    out.box.c = t.transformPoint(col.shapeCenter());
    const engine::Quat q = t.rotation();
    out.box.axis[0] = q * Vec3{1, 0, 0};
    out.box.axis[1] = q * Vec3{0, 1, 0};
    out.box.axis[2] = q * Vec3{0, 0, 1};
    if (auto* box = dynamic_cast<engine::BoxCollider*>(&col)) {
        out.box.half[0] = box->size().x * scale.x / 2;
        out.box.half[1] = box->size().y * scale.y / 2;
        out.box.half[2] = box->size().z * scale.z / 2;
        return out;
    }
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&col)) {
        out.sphere = true;
        out.radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
        return out;
    }
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&col)) {
        const float r = capsule->radius() * std::max({scale.x, scale.y, scale.z});
        for (float& h : out.box.half) h = r;
        const int axis = static_cast<int>(capsule->direction());
        const float along[3] = {scale.x, scale.y, scale.z};
        out.box.half[axis] = std::max(r, capsule->height() * along[axis] / 2);
        return out;
    }
    return std::nullopt;
}

bool Hits(const Shape& hazard, const Box& body) {
    return hazard.sphere ? SphereOverlap(hazard.box.c, hazard.radius, body) : Overlap(hazard.box, body);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsUnder(const engine::GameObject* g, const engine::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// A cell a character can stand on: its middle on the ground's top.
struct Cell {
    Vec3 top;
};

struct Sighting {
    double t = 0;  // seconds into the round
    Cell cell;
};

// One run of a level from the Play button, in a world of its own (the same seed each time, so
// two runs agree frame by frame until the character is moved).
class LevelRun {
public:
    explicit LevelRun(const Hazard& h) : h_(h), tw_(std::make_unique<testing_support::TestWorld>()) {}
    ~LevelRun() { engine::Time::setTimeScale(1.0f); }

    testing_support::TestWorld& tw() { return *tw_; }

    // Opens the level and waits for its round; then, for a later boss phase, hands the boss the
    // number of cubes left that starts it.
    bool Start(std::string& why) {
        engine::World& w = tw_->world();
        scene::registerScenes(w);
        w.loadSceneNow(scene::kGameScene);
        tw_->step();
        tw_->settings().setInt("PlayerNameCheck", 1);
        tw_->settings().setString("PlayerName", "Ada");
        tw_->settings().setInt("BeginVideo", 1);
        tw_->settings().setInt("LevelUnlocked", h_.level);
        w.loadSceneNow(scene::kGameScene);
        tw_->step();
        campaign_test::LevelBot bot(*tw_);
        char button[32];
        std::snprintf(button, sizeof button, "levelButton%03d", h_.level);
        if (!bot.Script(std::string("tap playButton\ntap levelButton\ntap ") + button + "\n")) {
            why = bot.error;
            return false;
        }
        if (GameManager::BossTitleOf(h_.level).empty() ? !bot.Tap("startLevelButton") : !bot.WaitForRound(30)) {
            why = bot.error;
            return false;
        }
        if (h_.cubesLeft >= 0) {
            GameManager::instance->cubeNumberTillWin = h_.cubesLeft;
            GameManager::instance->CheckIfLevelDone();
        }
        start_ = w.clock().gameTime;
        if (h_.standFirst) {
            engine::GameObject* trap = nullptr;
            const std::string part = Lower(h_.standFirst);
            std::vector<engine::GameObject*> todo;
            for (const auto& r : w.roots()) todo.push_back(r.get());
            while (!todo.empty() && !trap) {
                engine::GameObject* g = todo.back();
                todo.pop_back();
                if (!g->activeInHierarchy()) continue;
                if (Lower(g->name()).find(part) != std::string::npos) trap = g;
                for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
            }
            if (!trap) {
                why = std::string("no ") + h_.standFirst + " in the level";
                return false;
            }
            StandOn(Cell{trap->transform().position()});
        }
        return true;
    }
    double Since() const { return tw_->world().clock().gameTime - start_; }

    PlayerInteraction& Character() { return *PlayerInteraction::instance.get(); }

    // The first overlap this frame of the hazard with a character standing on a cell.
    std::optional<Cell> Overlapping() {
        engine::GameObject& me = Character().gameObject();
        std::vector<Shape> hazards;
        std::vector<Box> grounds;
        const std::string part = Lower(h_.part);
        std::vector<engine::GameObject*> todo;
        for (const auto& r : tw_->world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (!g->activeInHierarchy() || g == &me) continue;
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
            for (engine::Collider* col : g->getComponents<engine::Collider>()) {
                if (!col->isActiveAndEnabled()) continue;
                if (g->tag() == "Death") {
                    const engine::GameObject* named = nullptr;
                    for (const engine::GameObject* a = g; a && !named; a = a->parent())
                        if (Lower(a->name()).find(part) != std::string::npos) named = a;
                    if (named && (!h_.only || h_.only(*named)))
                        if (auto s = ShapeOf(*col)) hazards.push_back(*s);
                } else if (!col->isTrigger()) {
                    auto s = ShapeOf(*col);
                    // Level grounds: boxes lying flat, that have stood where they are for as
                    // long as the character stands on them before the hazard comes.
                    if (s && !s->sphere && std::fabs(s->box.axis[1].y) > 0.99f && StoodStill(*col, s->box.c))
                        grounds.push_back(s->box);
                }
            }
        }
        if (hazards.empty()) return std::nullopt;
        for (const Box& ground : grounds) {
            // The ground's extent along the world's x and z, and its top.
            float ex = 0, ez = 0, ey = 0;
            for (int i = 0; i < 3; ++i) {
                ex += ground.half[i] * std::fabs(ground.axis[i].x);
                ey += ground.half[i] * std::fabs(ground.axis[i].y);
                ez += ground.half[i] * std::fabs(ground.axis[i].z);
            }
            if (ex < 0.3f || ez < 0.3f) continue;  // too narrow to stand on
            const int nx = std::max(1, static_cast<int>(std::floor(2 * ex + 0.1f)));
            const int nz = std::max(1, static_cast<int>(std::floor(2 * ez + 0.1f)));
            if (nx * nz > 400) continue;  // a floor far below, not a cell
            for (int ix = 0; ix < nx; ++ix)
                for (int iz = 0; iz < nz; ++iz) {
                    const Vec3 top{ground.c.x - ex + (ix + 0.5f) * 2 * ex / nx, ground.c.y + ey,
                                   ground.c.z - ez + (iz + 0.5f) * 2 * ez / nz};
                    const Box body = BodyAt(top);
                    for (const Shape& hz : hazards)
                        if (Hits(hz, body)) return Cell{top};
                }
        }
        return std::nullopt;
    }

    // Whether a ground has stood at `centre` for the lead time up to now (a holder still sinking,
    // a plane flying by, is no place to stand). Scans come every other frame.
    bool StoodStill(engine::Collider& col, Vec3 centre) {
        const double now = Since();
        Track& t = tracks_[&col];
        if (t.ref.get() != &col) t = Track{engine::Ref<engine::Collider>(&col), {}};
        t.seen.emplace_back(now, centre);
        while (t.seen.size() > 1 && t.seen[1].first <= now - kLead) t.seen.erase(t.seen.begin());
        if (t.seen.front().first > now - kLead + 1e-6) return false;
        for (const auto& [when, c] : t.seen) {
            const Vec3 d = c - centre;
            if (engine::dot(d, d) > 0.02f * 0.02f) return false;
        }
        return true;
    }

    // The box the character fills standing on a cell top.
    Box BodyAt(Vec3 top) {
        Box b;
        b.c = top + Vec3{0, kStand, 0};
        b.axis[0] = {1, 0, 0};
        b.axis[1] = {0, 1, 0};
        b.axis[2] = {0, 0, 1};
        for (float& h : b.half) h = kHalf;
        return b;
    }

    // Puts the character on the cell, at rest, as if it had hopped there.
    void StandOn(const Cell& cell) {
        engine::GameObject& me = Character().gameObject();
        if (me.parent()) me.setParent(nullptr, true);
        me.transform().setPosition(cell.top + Vec3{0, kStand + 0.02f, 0});
        if (auto* body = me.getComponent<engine::Rigidbody>()) body->setVelocity({0, 0, 0});
        // Wearing the colour of a cube there, as a player who hopped onto it would.
        for (const auto& r : tw_->world().roots())
            for (ColoredCubeScript* cube : r->getComponentsInChildren<ColoredCubeScript>()) {
                const Vec3 p = cube->gameObject().transform().position();
                if (std::fabs(p.x - cell.top.x) < 0.5f && std::fabs(p.z - cell.top.z) < 0.5f)
                    Character().playerColor = ColoredCubeScript::KindOfTag(cube->gameObject().tag());
            }
    }

    // The character's box: its size and how high its middle stands over the cell top.
    static constexpr float kHalf = 0.3f;
    static constexpr float kStand = 0.3f;
    // How long before the hazard comes the second run stands the character on its cell.
    static constexpr double kLead = 0.5;

private:
    struct Track {
        engine::Ref<engine::Collider> ref;
        std::vector<std::pair<double, Vec3>> seen;  // the centre at each scan since the lead time
    };
    std::map<const engine::Collider*, Track> tracks_;
    Hazard h_;
    std::unique_ptr<testing_support::TestWorld> tw_;
    double start_ = 0;
};

class HazardReach : public ::testing::TestWithParam<Hazard> {};

TEST_P(HazardReach, ACharacterInItsPathDies) {
    const Hazard& h = GetParam();
    std::optional<Sighting> seen;
    {
        LevelRun scan(h);
        std::string why;
        ASSERT_TRUE(scan.Start(why)) << why;
        // Spared, the character stays where the round put it while the hazard goes its way.
        scan.Character().playerDied = true;
        for (int frame = 0; !seen && scan.Since() < h.scanSeconds; ++frame) {
            scan.tw().step();
            // Every other frame: the hazards move well under a cell in two frames.
            if (frame % 2 == 0)
                if (auto cell = scan.Overlapping()) seen = Sighting{scan.Since(), *cell};
        }
    }
    ASSERT_TRUE(seen) << h.what << " of level " << h.level << " never reaches the body of a character standing on a cell";

    LevelRun run(h);
    std::string why;
    ASSERT_TRUE(run.Start(why)) << why;
    run.Character().playerDied = true;
    while (run.Since() + 1e-9 < seen->t - LevelRun::kLead) run.tw().step();
    run.Character().playerDied = false;
    run.StandOn(seen->cell);
    while (!run.Character().playerDied && run.Since() < seen->t + 1.5) run.tw().step();
    EXPECT_TRUE(run.Character().playerDied)
        << "a character standing at (" << seen->cell.top.x << ", " << seen->cell.top.y << ", " << seen->cell.top.z
        << ") lives through " << h.what << " at " << seen->t << " s";
    std::string cause;
    for (const std::string& line : run.tw().log())
        if (line.find("the run ends") != std::string::npos) cause = line;
    EXPECT_TRUE(run.tw().logged("a \"Death\" object")) << "it dies of the hazard, not: " << cause;
}

// From the middle row of level 20, a hop across each standing wall's bar toward its quadrant dies
// of the wall, whichever quadrant it is.
TEST(HazardReachWalls, Level20AHopAcrossAStandingWallDies) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        LevelRun run(Hazard{"Jack Hammer's walls", 20, "Level020Wall", 0});
        std::string why;
        ASSERT_TRUE(run.Start(why)) << why;
        engine::World& w = run.tw().world();
        // The walls' bars along the middle row, standing, in the order the level holds them.
        std::vector<engine::GameObject*> bars;
        for (const auto& r : w.roots())
            if (r->activeInHierarchy() && Lower(r->name()).find("level020wall") != std::string::npos)
                for (int i = 0; i < r->childCount(); ++i)
                    if (r->child(i).name() == "AlongRow") bars.push_back(&r->child(i));
        ASSERT_EQ(bars.size(), 4u);
        engine::GameObject& bar = *bars[static_cast<size_t>(quadrant)];
        // Until the bar stands (an attack may have dropped it).
        for (int f = 0; f < 600 && bar.transform().position().y < 0.4f; ++f) run.tw().step();
        const Vec3 b = bar.transform().position();
        ASSERT_GT(b.y, 0.4f) << "the wall of quadrant " << quadrant << " stands";
        const bool toFar = b.z > 5;
        run.StandOn(Cell{{std::round(b.x), 0, 5}});
        run.tw().step();
        // Wearing the colour of the cube it hops to, so only the wall can end the run.
        for (const auto& r : w.roots())
            for (ColoredCubeScript* cube : r->getComponentsInChildren<ColoredCubeScript>()) {
                const Vec3 p = cube->gameObject().transform().position();
                if (std::fabs(p.x - std::round(b.x)) < 0.5f && std::fabs(p.z - (toFar ? 6 : 4)) < 0.5f)
                    run.Character().playerColor = ColoredCubeScript::KindOfTag(cube->gameObject().tag());
            }
        const engine::Key key = toFar ? engine::Key::W : engine::Key::S;
        w.input().keyDown(key);
        run.tw().step();
        w.input().keyUp(key);
        for (int f = 0; f < 60 && !run.Character().playerDied; ++f) run.tw().step();
        EXPECT_TRUE(run.Character().playerDied) << "a hop across the wall at (" << b.x << ", " << b.z << ") lives";
        EXPECT_TRUE(run.tw().logged("a \"Death\" object")) << "it dies of the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, HazardReach, ::testing::ValuesIn(kHazards),
                         [](const ::testing::TestParamInfo<Hazard>& p) {
                             std::string name = "level" + std::to_string(p.param.level) + "_";
                             for (const char* c = p.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
