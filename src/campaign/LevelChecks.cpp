/*
 * Finished template trees are inspected here without being changed, and each broken rule becomes
 * one line of text; an empty list means the tree passed. Small recursive walks count cubes, gather
 * the round data and look for ground under a point. The level check adds the cubes of the holders
 * listed in the build report to those of the tree, so that report must come from the same build
 * and its holders must still exist. The Remember and Swapped checks reuse the same cube test and
 * cover only their own extra rules.
 */
#include "campaign/LevelChecks.h"

#include <algorithm>
#include <cmath>

#include "campaign/LevelPrefabScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/ColoredCubeScript.h"

namespace levels {

namespace {

// An object counts only with both a cube tag and the script; kind 0 means the tag is no cube's.
// Inactive objects count too. Results are added to `out`, so the caller passes in a fresh count.
void countCubes(const engine::GameObject& g, CubeCount& out) {
    const int kind = ColoredCubeScript::KindOfTag(g.tag());
    if (kind != 0 && g.getComponent<ColoredCubeScript>()) {
        ++out.total;
        ++out.byColour[static_cast<GameColour>(kind)];
    }
    for (int i = 0; i < g.childCount(); ++i) countCubes(g.child(i), out);
}

// `owner` must come in as null; it is set once, to the first object found with the script, parents
// before children.
void collectPrefabs(const engine::GameObject& g, std::vector<const LevelPrefabScript*>& out,
                    const engine::GameObject** owner) {
    for (LevelPrefabScript* p : g.getComponents<LevelPrefabScript>()) {
        out.push_back(p);
        if (!*owner) *owner = &g;
    }
    for (int i = 0; i < g.childCount(); ++i) collectPrefabs(g.child(i), out, owner);
}

// Tests each box by its axis-aligned bounds in world space, so a turned box is treated as the
// larger upright one around it. Only the point under `start` is tested, not the character's width.
bool onBox(const engine::GameObject& g, engine::Vec3 start, float bottom, float drop) {
    for (const engine::BoxCollider* box : g.getComponents<engine::BoxCollider>()) {
        if (box->isTrigger() || !box->enabled()) continue;
        // The box's corners in world space, as the template stands.
        engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        // The bits of `corner` choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
        // takes +x, -y, +z. All eight are needed, because after a rotation any of them may be the
        // outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 half = box->size() * 0.5f;
            const engine::Vec3 local =
                box->center() + engine::Vec3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                             corner & 4 ? half.z : -half.z};
            const engine::Vec3 w = g.transform().transformPoint(local);
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], w[a]);
                hi[a] = std::max(hi[a], w[a]);
            }
        }
        // Keeps a start exactly on the rim from counting as standing on the box.
        constexpr float kEdge = 1e-3f;
        if (start.x < lo.x + kEdge || start.x > hi.x - kEdge || start.z < lo.z + kEdge || start.z > hi.z - kEdge)
            continue;
        // With start y 1, half height 0.3 and drop 0.25 the feet are at 0.7, so a box top from
        // 0.45 to 0.72 is accepted; the 0.02 allows for slight overlap.
        const float gap = bottom - hi.y;
        if (gap >= -0.02f && gap <= drop) return true;
    }
    // An inactive child is skipped with everything below it, since its boxes would hold nobody up.
    for (int i = 0; i < g.childCount(); ++i)
        if (g.child(i).activeSelf() && onBox(g.child(i), start, bottom, drop)) return true;
    return false;
}

}  // namespace

CubeCount FillableCubes(const engine::GameObject& tree) {
    CubeCount c;
    countCubes(tree, c);
    return c;
}

bool StandsOnGround(const engine::GameObject& tree, engine::Vec3 start, float halfHeight, float drop) {
    return onBox(tree, start, start.y - halfHeight, drop);
}

// A part, or a level without exactly one LevelPrefabScript, ends early because the later rules
// read that script. The remaining rules are all tried, so one run can report several faults.
std::vector<std::string> CheckLevel(const std::string& file, const engine::GameObject& level,
                                    const BuildReport& report) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(file + ": " + what); };

    std::vector<const LevelPrefabScript*> prefabs;
    const engine::GameObject* owner = nullptr;
    collectPrefabs(level, prefabs, &owner);
    if (report.isPart) {
        if (!prefabs.empty()) fault("a part carries no LevelPrefabScript; only levels do");
        return faults;
    }
    if (prefabs.size() != 1) {
        fault("the level carries " + std::to_string(prefabs.size()) + " LevelPrefabScript components; it needs one");
        return faults;
    }
    if (owner != &level) fault("the LevelPrefabScript is not on the root object");
    const LevelPrefabScript& prefab = *prefabs.front();

    CubeCount cubes = FillableCubes(level);
    // A holder may be listed several times, once per copy, and its cubes are added each time.
    for (const engine::GameObject* holder : report.fillableHolders) {
        const CubeCount more = FillableCubes(*holder);
        cubes.total += more.total;
        for (const GameColourRow& row : kGameColourTable) cubes.byColour[row.colour] += more.byColour[row.colour];
    }
    if (prefab.cubeNumber != cubes.total)
        fault("cubeNumber is " + std::to_string(prefab.cubeNumber) + " but the level holds " +
              std::to_string(cubes.total) + " cubes to fill");
    // Checked one way only: a button flag for a colour without cubes is no fault.
    for (const GameColourRow& row : kGameColourTable)
        if (cubes.byColour[row.colour] > 0 && !prefab.UsesColour(row.colour))
            fault(std::to_string(cubes.byColour[row.colour]) + " " + std::string(row.name) + " cubes but no " +
                  std::string(row.sceneName) + "Button flag");
    // Written as a negation so that NaN is refused as well.
    if (!(prefab.timeForLevel > 0)) fault("timeForLevel is not above 0");
    const engine::Vec3 s = prefab.startPositionOfPlayer;
    if (!StandsOnGround(level, s))
        fault("the start position (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ", " + std::to_string(s.z) +
              ") is not on solid ground");
    return faults;
}

// Compares the cubes of the whole tree with those directly under the first child: 10 cubes with 8
// of them there report 2 of 10. A level without children passes only if it holds no cube itself.
std::vector<std::string> CheckRememberStage(const std::string& file, const engine::GameObject& level) {
    std::vector<std::string> faults;
    const int all = FillableCubes(level).total;
    int direct = 0;
    if (level.childCount() > 0) {
        const engine::GameObject& first = level.child(0);
        for (int i = 0; i < first.childCount(); ++i) {
            const engine::GameObject& g = first.child(i);
            if (ColoredCubeScript::KindOfTag(g.tag()) != 0 && g.getComponent<ColoredCubeScript>()) ++direct;
        }
    }
    if (direct != all)
        faults.push_back(file + ": " + std::to_string(all - direct) + " of its " + std::to_string(all) +
                         " cubes are not direct children of the first child");
    return faults;
}

namespace {

// The w of a unit quaternion is the cosine of half the angle, and q and -q are the same turn,
// hence the inner absolute value. The tolerance lets turns of up to about half a degree pass.
bool rotated(const engine::Transform& t) {
    const engine::Quat q = t.localRotation();
    return std::fabs(std::fabs(q.w) - 1.0f) > 1e-5f;
}

// `path` grows by one name per level and opens each fault line; `cubes` and `finishes` are running
// totals over the whole walk.
void swappedCubes(const engine::GameObject& g, const std::string& path, const std::vector<GameColour>& colours,
                  std::vector<std::string>& faults, int& cubes, int& finishes) {
    const int kind = ColoredCubeScript::KindOfTag(g.tag());
    if (kind != 0 && g.getComponent<ColoredCubeScript>()) {
        ++cubes;
        if (std::find(colours.begin(), colours.end(), static_cast<GameColour>(kind)) == colours.end())
            faults.push_back(path + ": a " + g.tag() + " outside the tier's colour buttons");
        // Climbs from the cube's parent to the topmost object. The cube's own position and
        // rotation are not tested, and the first bad parent ends the climb, so a cube gives at
        // most one such line.
        for (const engine::GameObject* p = g.parent(); p; p = p->parent())
            if (std::fabs(p->transform().localPosition().z) > 1e-4f || rotated(p->transform())) {
                faults.push_back(path + ": a parent off z 0 or turned; the cube's slide would go astray");
                break;
            }
    }
    if (g.tag() == "SwappedFinish") {
        ++finishes;
        bool solid = false;
        // One box that is not a trigger is enough; a finish without boxes stays not solid.
        for (const engine::BoxCollider* box : g.getComponents<engine::BoxCollider>()) solid |= !box->isTrigger();
        if (!solid) faults.push_back(path + ": the finish has no solid box to land on");
    }
    for (int i = 0; i < g.childCount(); ++i)
        swappedCubes(g.child(i), path + "/" + g.child(i).name(), colours, faults, cubes, finishes);
}

}  // namespace

std::vector<std::string> CheckSwappedPath(const std::string& file, const engine::GameObject& path,
                                          const std::vector<GameColour>& colours, engine::Vec3 start) {
    std::vector<std::string> faults;
    const engine::Vec3 at = path.transform().localPosition();
    // The three offsets are summed, so the tolerance applies to all axes together.
    if (std::fabs(at.x) + std::fabs(at.y) + std::fabs(at.z) > 1e-4f || rotated(path.transform()))
        faults.push_back(file + ": the root is not at the origin without rotation");
    int cubes = 0, finishes = 0;
    swappedCubes(path, file + ": " + path.name(), colours, faults, cubes, finishes);
    if (cubes == 0) faults.push_back(file + ": no cubes");
    if (finishes != 1) faults.push_back(file + ": " + std::to_string(finishes) + " finish objects; it needs one");
    if (!StandsOnGround(path, start)) faults.push_back(file + ": no solid ground where the character starts");
    return faults;
}

}  // namespace levels
