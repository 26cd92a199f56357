#include "scene/PartTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/EditorObjectScript.h"
#include "characters/PartCatalogue.h"
#include "characters/PrimitiveModel.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vec3;
constexpr auto Cube = engine::PrimitiveType::Cube;
constexpr auto Sphere = engine::PrimitiveType::Sphere;
constexpr auto Cylinder = engine::PrimitiveType::Cylinder;
constexpr auto Cone = engine::PrimitiveType::Cone;
constexpr auto Capsule = engine::PrimitiveType::Capsule;
constexpr auto Ico = engine::PrimitiveType::IcoSphere;
constexpr auto Torus = engine::PrimitiveType::Torus;
constexpr auto Prism = engine::PrimitiveType::TriangularPrism;
constexpr auto Ring = engine::PrimitiveType::Ring;

constexpr Color kBlack{0.06f, 0.06f, 0.08f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kRed{0.88f, 0.12f, 0.12f};
constexpr Color kDarkRed{0.4f, 0.05f, 0.07f};
constexpr Color kPink{1.0f, 0.5f, 0.65f};
constexpr Color kOrange{1.0f, 0.55f, 0.1f};
constexpr Color kYellow{1.0f, 0.88f, 0.2f};
constexpr Color kGold{0.93f, 0.72f, 0.2f};
constexpr Color kGreen{0.2f, 0.75f, 0.3f};
constexpr Color kBlue{0.2f, 0.4f, 0.95f};
constexpr Color kLightBlue{0.65f, 0.85f, 1.0f};
constexpr Color kCyan{0.2f, 0.9f, 1.0f};
constexpr Color kGrey{0.55f, 0.57f, 0.6f};
constexpr Color kDarkGrey{0.25f, 0.25f, 0.28f};
constexpr Color kBrown{0.45f, 0.27f, 0.12f};

// A part drawn as it shows when added: y up, its front towards -z, about a unit across; the
// template's scale sizes it. `main` and `trim` take the saved colour; accents keep theirs.
struct Look {
    PrimitiveModel main;
    PrimitiveModel trim;
    std::vector<std::pair<Color, PrimitiveModel>> accents;
    float scale = 0.5f;

    PrimitiveModel& in(Color c) {
        for (auto& [colour, model] : accents)
            if (colour == c) return model;
        accents.emplace_back(c, PrimitiveModel{});
        return accents.back().second;
    }
};

using Draw = std::function<void(Look&)>;

// Mirrors an x coordinate for the right-hand half of a pair.
constexpr float mx(float side, float x) { return side * x; }

// ---- eyes -----------------------------------------------------------------------------------

void eyes01(Look& l) {
    l.main.add(Sphere, {-0.25f, 0, 0}, {0.42f, 0.42f, 0.42f});
    l.trim.add(Sphere, {0.25f, 0, 0}, {0.42f, 0.42f, 0.42f});
    l.in(kBlack).add(Sphere, {-0.25f, 0.02f, -0.17f}, {0.2f, 0.2f, 0.1f}).add(Sphere, {0.25f, 0.02f, -0.17f},
                                                                           {0.2f, 0.2f, 0.1f});
    l.scale = 0.45f;
}

void eyes02(Look& l) {
    l.main.add(Sphere, {-0.2f, 0, 0}, {0.32f, 0.5f, 0.22f});
    l.trim.add(Sphere, {0.2f, 0, 0}, {0.32f, 0.5f, 0.22f});
    for (float side : {-1.0f, 1.0f}) {
        l.in(kBlack).add(Sphere, {side * 0.2f, -0.08f, -0.09f}, {0.15f, 0.22f, 0.06f});
        l.in(kWhite).add(Sphere, {side * 0.2f + 0.03f, -0.02f, -0.12f}, {0.05f, 0.05f, 0.02f});
    }
    l.scale = 0.45f;
}

void eyes03(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.7f, 0.7f, 0.7f});
    l.trim.add(Capsule, {0, 0.42f, -0.08f}, {0.12f, 0.3f, 0.12f}, {0, 0, 90});
    l.in(kGreen).add(Sphere, {0, 0, -0.29f}, {0.34f, 0.34f, 0.12f});
    l.in(kBlack).add(Sphere, {0, 0, -0.34f}, {0.16f, 0.16f, 0.06f});
    l.scale = 0.45f;
}

// One angry eye; side -1 the left one, 1 the right one.
void angryEye(Look& l, float side) {
    l.main.add(Sphere, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    l.trim.add(Cube, {0, 0.3f, -0.12f}, {0.55f, 0.1f, 0.12f}, {0, 0, side * 18});
    l.in(kBlack).add(Sphere, {mx(-side, 0.05f), -0.03f, -0.22f}, {0.2f, 0.2f, 0.08f});
    l.scale = 0.3f;
}

void googlyEye(Look& l, float side) {
    l.main.add(Cylinder, {0, 0, 0}, {0.7f, 0.06f, 0.7f}, {90, 0, 0});
    l.trim.add(Torus, {0, 0, 0}, {0.8f, 0.5f, 0.8f}, {90, 0, 0});
    l.in(kBlack).add(Cylinder, {side * 0.12f, side < 0 ? -0.12f : 0.1f, -0.07f}, {0.3f, 0.02f, 0.3f}, {90, 0, 0});
    l.scale = 0.3f;
}

void eyes06(Look& l) {
    l.main.add(Cube, {-0.24f, 0, 0}, {0.36f, 0.24f, 0.06f})
        .add(Cube, {0.24f, 0, 0}, {0.36f, 0.24f, 0.06f})
        .add(Cube, {0, 0.06f, 0}, {0.14f, 0.04f, 0.04f});
    l.trim.add(Cube, {-0.43f, 0.06f, 0.2f}, {0.03f, 0.04f, 0.42f}).add(Cube, {0.43f, 0.06f, 0.2f}, {0.03f, 0.04f, 0.42f});
    l.in(kWhite)
        .add(Cube, {-0.32f, 0.05f, -0.035f}, {0.06f, 0.06f, 0.01f}, {0, 0, 30})
        .add(Cube, {0.16f, 0.05f, -0.035f}, {0.06f, 0.06f, 0.01f}, {0, 0, 30});
    l.in(kDarkGrey).add(Cube, {-0.24f, 0, -0.031f}, {0.3f, 0.18f, 0.005f}).add(Cube, {0.24f, 0, -0.031f},
                                                                              {0.3f, 0.18f, 0.005f});
    l.scale = 0.5f;
}

// ---- mouths ---------------------------------------------------------------------------------

void mouth01(Look& l) {
    l.main.arc(Capsule, {0, 0.25f, 0}, 0.4f, 205, 335, 9, {0.1f, 0.09f, 0.1f});
    l.trim.add(Sphere, {-0.38f, 0.04f, 0}, {0.08f, 0.08f, 0.08f}).add(Sphere, {0.38f, 0.04f, 0}, {0.08f, 0.08f, 0.08f});
    l.scale = 0.35f;
}

void mouth02(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {0.7f, 0.9f, 0.7f}, {90, 0, 0});
    l.trim.add(Sphere, {0, -0.1f, 0.02f}, {0.3f, 0.16f, 0.1f});
    l.in(kDarkRed).add(Cylinder, {0, 0, 0.05f}, {0.5f, 0.02f, 0.5f}, {90, 0, 0});
    l.scale = 0.3f;
}

void mouth03(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.9f, 0.35f, 0.12f});
    for (int i = -2; i <= 2; ++i) l.trim.add(Cube, {0.14f * i, 0.05f, -0.065f}, {0.11f, 0.1f, 0.03f});
    l.in(kBlack).add(Cube, {0, -0.04f, -0.062f}, {0.7f, 0.05f, 0.01f});
    l.scale = 0.4f;
}

void mouth04(Look& l) {
    l.main.add(Capsule, {0, 0, 0}, {0.18f, 0.4f, 0.18f}, {0, 0, 90});
    l.trim.add(Sphere, {0.05f, -0.2f, -0.06f}, {0.26f, 0.36f, 0.08f});
    l.in(kDarkRed).add(Cube, {0.05f, -0.22f, -0.1f}, {0.02f, 0.2f, 0.01f});
    l.scale = 0.35f;
}

void mouth05(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.8f, 0.24f, 0.12f});
    l.trim.add(Cone, {-0.16f, -0.16f, -0.03f}, {0.1f, 0.22f, 0.1f}, {0, 0, 180})
        .add(Cone, {0.16f, -0.16f, -0.03f}, {0.1f, 0.22f, 0.1f}, {0, 0, 180});
    l.in(kRed).add(Sphere, {0.16f, -0.32f, -0.03f}, {0.06f, 0.08f, 0.06f});
    l.scale = 0.35f;
}

void mouth06(Look& l) {
    l.main.arc(Capsule, {0, -0.35f, 0}, 0.4f, 25, 155, 9, {0.1f, 0.09f, 0.1f});
    l.trim.add(Sphere, {-0.38f, -0.22f, 0}, {0.08f, 0.08f, 0.08f}).add(Sphere, {0.38f, -0.22f, 0},
                                                                        {0.08f, 0.08f, 0.08f});
    l.in(kLightBlue).add(Sphere, {0.42f, 0.15f, -0.02f}, {0.08f, 0.12f, 0.06f});
    l.scale = 0.35f;
}

// ---- beards ---------------------------------------------------------------------------------

void moustache(PrimitiveModel& m, float y, float size) {
    m.add(Capsule, {-0.17f * size, y, -0.1f}, Vec3{0.14f, 0.16f, 0.12f} * size, {0, 0, 70})
        .add(Capsule, {0.17f * size, y, -0.1f}, Vec3{0.14f, 0.16f, 0.12f} * size, {0, 0, -70});
}

void beard01(Look& l) {
    l.main.add(Sphere, {0, -0.15f, 0}, {0.9f, 0.75f, 0.35f}).add(Sphere, {0, -0.45f, 0.02f}, {0.5f, 0.35f, 0.25f});
    moustache(l.trim, 0.22f, 1.0f);
    l.in(kDarkRed).add(Sphere, {0, 0.08f, -0.16f}, {0.2f, 0.08f, 0.04f});
    l.scale = 0.6f;
}

void beard02(Look& l) {
    l.main.add(Cone, {0, -0.2f, 0}, {0.32f, 0.55f, 0.2f}, {0, 0, 180});
    l.trim.add(Capsule, {0, 0.18f, -0.04f}, {0.1f, 0.2f, 0.1f}, {0, 0, 90});
    l.scale = 0.4f;
}

void beard03(Look& l) {
    l.main.add(Capsule, {-0.17f, 0, 0}, {0.12f, 0.15f, 0.12f}, {0, 0, 75})
        .add(Capsule, {0.17f, 0, 0}, {0.12f, 0.15f, 0.12f}, {0, 0, -75});
    l.trim.add(Torus, {-0.38f, 0.06f, 0}, {0.18f, 0.4f, 0.18f}, {90, 0, 0})
        .add(Torus, {0.38f, 0.06f, 0}, {0.18f, 0.4f, 0.18f}, {90, 0, 0});
    l.scale = 0.4f;
}

void beard04(Look& l) {
    l.main.add(Cone, {0, -0.25f, 0}, {0.55f, 1.0f, 0.3f}, {0, 0, 180});
    moustache(l.trim, 0.24f, 0.9f);
    l.in(kGold).add(Torus, {0, -0.45f, 0}, {0.22f, 0.5f, 0.22f});
    l.scale = 0.6f;
}

// ---- horns ----------------------------------------------------------------------------------

void horn01(Look& l) {
    l.main.add(Cone, {-0.3f, 0, 0}, {0.25f, 0.6f, 0.25f}, {0, 0, 20});
    l.trim.add(Cone, {0.3f, 0, 0}, {0.25f, 0.6f, 0.25f}, {0, 0, -20});
    l.scale = 0.45f;
}

void horn02(Look& l) {
    l.main.add(Cone, {0, 0, 0}, {0.25f, 0.9f, 0.25f});
    l.trim.add(Torus, {0, -0.25f, 0}, {0.22f, 0.3f, 0.22f})
        .add(Torus, {0, -0.05f, 0}, {0.17f, 0.3f, 0.17f})
        .add(Torus, {0, 0.15f, 0}, {0.12f, 0.3f, 0.12f});
    l.in(kGold).add(Cylinder, {0, -0.46f, 0}, {0.3f, 0.02f, 0.3f});
    l.scale = 0.5f;
}

void horn03(Look& l) {
    for (float side : {-1.0f, 1.0f}) {
        l.main.add(Cylinder, {side * 0.3f, 0.15f, 0}, {0.06f, 0.22f, 0.06f}, {0, 0, -side * 25})
            .add(Cylinder, {side * 0.44f, 0.3f, 0}, {0.05f, 0.12f, 0.05f}, {0, 0, -side * 70})
            .add(Cylinder, {side * 0.3f, 0.43f, 0}, {0.05f, 0.11f, 0.05f}, {0, 0, -side * 5})
            .add(Cylinder, {side * 0.2f, 0.32f, 0}, {0.04f, 0.09f, 0.04f}, {0, 0, side * 30});
        l.trim.add(Sphere, {side * 0.22f, -0.05f, 0}, {0.12f, 0.1f, 0.12f});
    }
    l.scale = 0.55f;
}

void horn04(Look& l) {
    l.main.taper(Sphere, {-0.15f, 0.3f, 0}, 0.3f, 270, 150, 9, 0.2f, 0.06f);
    l.trim.taper(Sphere, {0.15f, 0.3f, 0}, 0.3f, 270, 390, 9, 0.2f, 0.06f);
    l.scale = 0.6f;
}

void horn05(Look& l) {
    l.main.add(Cylinder, {-0.15f, 0.2f, 0}, {0.04f, 0.25f, 0.04f}, {0, 0, 15})
        .add(Cylinder, {0.15f, 0.2f, 0}, {0.04f, 0.25f, 0.04f}, {0, 0, -15});
    l.trim.add(Sphere, {-0.28f, 0.46f, 0}, {0.14f, 0.14f, 0.14f}).add(Sphere, {0.28f, 0.46f, 0}, {0.14f, 0.14f, 0.14f});
    l.scale = 0.45f;
}

// A ram's horn: a coil on the side of the head, seen side on.
void ramHorn(Look& l, float side) {
    // Turned part way towards the front, so the coil shows from there too.
    const engine::Quat plane = engine::Quat::euler(0, -90 - side * 50, 0);
    for (int i = 0; i < 16; ++i) {
        const float t = static_cast<float>(i) / 15.0f;
        const float a = (90 + 600 * t) * engine::kDeg2Rad;
        const float r = 0.32f - 0.24f * t;
        const float s = 0.2f - 0.11f * t;
        l.main.add(Sphere, plane * Vec3{std::cos(a) * r, std::sin(a) * r, 0}, {s, s, s});
    }
    l.trim.add(Torus, plane * Vec3{0, 0.32f, 0}, {0.28f, 0.5f, 0.28f}, {0, 0, 0});
    l.scale = 0.4f;
}

// A devil's horn curving in over the head.
void devilHorn(Look& l, float side) {
    l.main.taper(Sphere, {mx(-side, 0.35f), -0.3f, 0}, 0.35f, side < 0 ? 180 : 0, side < 0 ? 100 : 80, 9, 0.22f,
                 0.05f);
    l.trim.add(Torus, {0, -0.3f, 0}, {0.26f, 0.4f, 0.26f});
    l.scale = 0.35f;
}

// ---- masks ----------------------------------------------------------------------------------

void mask01(Look& l) {
    l.main.add(Cube, {0, 0, 0}, {1.0f, 0.26f, 0.06f})
        .add(Sphere, {-0.5f, 0, 0}, {0.14f, 0.26f, 0.06f})
        .add(Sphere, {0.5f, 0, 0}, {0.14f, 0.26f, 0.06f});
    l.trim.add(Cube, {0.55f, -0.1f, 0.05f}, {0.06f, 0.22f, 0.03f}, {0, 0, -30})
        .add(Cube, {0.6f, -0.08f, 0.08f}, {0.06f, 0.22f, 0.03f}, {0, 0, -10});
    l.in(kBlack).add(Sphere, {-0.22f, 0, -0.03f}, {0.2f, 0.13f, 0.02f}).add(Sphere, {0.22f, 0, -0.03f},
                                                                          {0.2f, 0.13f, 0.02f});
    l.scale = 0.5f;
}

void mask02(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.7f, 0.5f, 0.2f});
    for (float side : {-1.0f, 1.0f})
        l.trim.add(Cube, {side * 0.36f, 0.12f, 0.15f}, {0.02f, 0.02f, 0.3f}).add(Cube, {side * 0.36f, -0.1f, 0.15f},
                                                                              {0.02f, 0.02f, 0.3f});
    for (float y : {-0.08f, 0.0f, 0.08f}) l.in(kLightBlue).add(Cube, {0, y, -0.1f}, {0.5f, 0.015f, 0.01f});
    l.scale = 0.5f;
}

void mask03(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.8f, 1.0f, 0.3f});
    l.trim.add(Prism, {-0.2f, 0.3f, -0.13f}, {0.14f, 0.1f, 0.03f}, {0, 0, 180})
        .add(Prism, {0.2f, 0.3f, -0.13f}, {0.14f, 0.1f, 0.03f}, {0, 0, 180});
    PrimitiveModel& holes = l.in(kBlack);
    holes.add(Sphere, {-0.18f, 0.05f, -0.13f}, {0.16f, 0.1f, 0.04f}).add(Sphere, {0.18f, 0.05f, -0.13f},
                                                                         {0.16f, 0.1f, 0.04f});
    for (Vec3 p : {Vec3{-0.08f, -0.25f, -0.12f}, Vec3{0.08f, -0.25f, -0.12f}, Vec3{-0.16f, -0.15f, -0.125f},
                   Vec3{0.16f, -0.15f, -0.125f}, Vec3{0, -0.35f, -0.1f}})
        holes.add(Sphere, p, {0.05f, 0.05f, 0.04f});
    l.scale = 0.5f;
}

void mask04(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.8f, 0.8f, 0.35f});
    l.trim.add(Cylinder, {0, -0.3f, -0.2f}, {0.22f, 0.1f, 0.22f}, {60, 0, 0})
        .add(Cylinder, {0, -0.36f, -0.28f}, {0.26f, 0.03f, 0.26f}, {60, 0, 0});
    l.in(kBlack).add(Cylinder, {-0.2f, 0.1f, -0.15f}, {0.22f, 0.03f, 0.22f}, {90, 0, 0}).add(
        Cylinder, {0.2f, 0.1f, -0.15f}, {0.22f, 0.03f, 0.22f}, {90, 0, 0});
    l.in(kDarkGrey).add(Cylinder, {0, -0.38f, -0.31f}, {0.18f, 0.02f, 0.18f}, {60, 0, 0});
    l.scale = 0.5f;
}

// ---- weapons --------------------------------------------------------------------------------

void weapon01(Look& l) {
    l.main.add(Cube, {0, 0.2f, 0}, {0.1f, 0.7f, 0.025f}).add(Prism, {0, 0.6f, 0}, {0.1f, 0.12f, 0.025f});
    l.trim.add(Cube, {0, -0.17f, 0}, {0.34f, 0.05f, 0.06f}).add(Cylinder, {0, -0.3f, 0}, {0.05f, 0.1f, 0.05f});
    l.in(kGold).add(Sphere, {0, -0.42f, 0}, {0.08f, 0.08f, 0.08f});
    l.scale = 0.7f;
}

void weapon02(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.06f, 0.45f, 0.06f});
    l.trim.add(Cube, {0.13f, 0.33f, 0}, {0.2f, 0.16f, 0.03f})
        .add(Cylinder, {0.26f, 0.33f, 0}, {0.32f, 0.015f, 0.32f}, {90, 0, 0})
        .add(Prism, {-0.08f, 0.33f, 0}, {0.1f, 0.12f, 0.03f}, {0, 0, 90});
    l.in(kBrown).add(Cylinder, {0, -0.35f, 0}, {0.07f, 0.08f, 0.07f});
    l.scale = 0.7f;
}

void weapon03(Look& l) {
    l.main.add(Cylinder, {0, -0.1f, 0}, {0.06f, 0.4f, 0.06f});
    l.trim.add(Cube, {0, 0.35f, 0}, {0.42f, 0.2f, 0.2f});
    l.in(kGold).add(Cylinder, {0, -0.38f, 0}, {0.08f, 0.04f, 0.08f});
    l.scale = 0.7f;
}

void weapon04(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.06f, 0.5f, 0.06f});
    l.trim.add(Cone, {0, 0.62f, 0}, {0.16f, 0.24f, 0.08f}).add(Torus, {0, 0.48f, 0}, {0.12f, 0.3f, 0.12f});
    l.in(kRed).add(Cone, {0, 0.4f, 0}, {0.14f, 0.14f, 0.14f}, {0, 0, 180});
    l.scale = 0.8f;
}

void weapon05(Look& l) {
    l.main.add(Cylinder, {0, -0.05f, 0}, {0.04f, 0.45f, 0.04f});
    l.trim.add(Cube, {0, 0.42f, 0}, {0.34f, 0.04f, 0.04f});
    for (float x : {-0.15f, 0.0f, 0.15f})
        l.trim.add(Cylinder, {x, 0.5f, 0}, {0.03f, 0.08f, 0.03f}).add(Cone, {x, 0.63f, 0}, {0.07f, 0.1f, 0.07f});
    l.scale = 0.8f;
}

void weapon06(Look& l) {
    l.main.add(Cylinder, {0, -0.05f, 0}, {0.05f, 0.45f, 0.05f});
    l.trim.add(Torus, {0, 0.5f, 0}, {0.28f, 0.5f, 0.28f}, {90, 0, 0});
    l.in(kCyan).add(Sphere, {0, 0.5f, 0}, {0.17f, 0.17f, 0.17f});
    l.scale = 0.8f;
}

// ---- boss stuff -----------------------------------------------------------------------------

void drill(Look& l) {
    l.main.add(Cone, {0, 0.1f, 0}, {0.4f, 0.8f, 0.4f});
    l.trim.add(Torus, {0, -0.15f, 0}, {0.33f, 0.3f, 0.33f})
        .add(Torus, {0, 0.05f, 0}, {0.24f, 0.3f, 0.24f})
        .add(Torus, {0, 0.25f, 0}, {0.14f, 0.3f, 0.14f});
    l.in(kDarkGrey).add(Cylinder, {0, -0.32f, 0}, {0.42f, 0.04f, 0.42f});
    l.scale = 0.5f;
}

void drillMotor(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.5f, 0.2f, 0.5f});
    l.trim.arc(Sphere, {0, 0.2f, 0}, 0.2f, 0, 300, 6, {0.07f, 0.07f, 0.07f}, {90, 0, 0}, false);
    l.in(kDarkGrey).add(Cylinder, {0.2f, 0.28f, 0.08f}, {0.06f, 0.1f, 0.06f});
    l.in(kRed).add(Sphere, {0, 0.05f, -0.25f}, {0.08f, 0.08f, 0.05f});
    l.scale = 0.5f;
}

void boss02(Look& l) {
    l.main.add(Sphere, {0, -0.2f, 0}, {0.35f, 0.35f, 0.3f});
    l.trim.add(Prism, {-0.06f, 0.15f, 0}, {0.25f, 0.5f, 0.18f}, {0, 0, 15})
        .add(Prism, {0.14f, 0.1f, 0}, {0.2f, 0.4f, 0.16f}, {0, 0, -30});
    l.in(kDarkRed).add(Sphere, {0, -0.2f, -0.14f}, {0.12f, 0.12f, 0.05f});
    l.scale = 0.5f;
}

void boss03(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.6f, 0.1f, 0.6f});
    l.trim.arc(Cone, {0, 0.2f, 0}, 0.26f, 0, 300, 6, {0.12f, 0.22f, 0.12f}, {90, 0, 0}, false);
    l.in(kRed).add(Sphere, {0, 0, -0.3f}, {0.1f, 0.1f, 0.06f});
    l.in(kGreen).add(Sphere, {-0.22f, 0, -0.2f}, {0.07f, 0.07f, 0.05f}).add(Sphere, {0.22f, 0, -0.2f},
                                                                         {0.07f, 0.07f, 0.05f});
    l.scale = 0.6f;
}

// A bat wing; side -1 the left one.
void batWing(Look& l, float side) {
    l.main.add(Prism, {mx(side, 0.25f), 0, 0}, {0.5f, 0.5f, 0.03f}, {0, 0, -side * 30})
        .add(Prism, {mx(side, 0.42f), -0.05f, 0}, {0.35f, 0.45f, 0.03f}, {0, 0, -side * 80});
    l.trim.add(Cylinder, {mx(side, 0.3f), 0.15f, -0.02f}, {0.035f, 0.3f, 0.035f}, {0, 0, -side * 60});
    l.in(kBlack).add(Cone, {mx(side, 0.56f), 0.31f, -0.02f}, {0.06f, 0.1f, 0.06f}, {0, 0, -side * 60});
    l.scale = 0.5f;
}

void boss05(Look& l) {
    l.main.add(Sphere, {0, 0.05f, 0}, {0.7f, 0.7f, 0.5f}).add(Cube, {0, -0.32f, -0.02f}, {0.4f, 0.16f, 0.3f});
    for (int i = -1; i <= 2; ++i) l.trim.add(Cube, {0.09f * (static_cast<float>(i) - 0.5f), -0.26f, -0.18f}, {0.07f, 0.08f, 0.03f});
    l.in(kBlack)
        .add(Sphere, {-0.15f, 0.05f, -0.21f}, {0.18f, 0.2f, 0.06f})
        .add(Sphere, {0.15f, 0.05f, -0.21f}, {0.18f, 0.2f, 0.06f})
        .add(Prism, {0, -0.1f, -0.235f}, {0.08f, 0.08f, 0.02f}, {0, 0, 180});
    l.scale = 0.5f;
}

void boss06(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {0.9f, 0.6f, 0.9f});
    l.trim.arc(Cone, {0, 0, 0}, 0.42f, 0, 315, 8, {0.1f, 0.22f, 0.1f}, {90, 0, 0}, true, {0, 0, -90});
    l.in(kDarkGrey).arc(Sphere, {0, 0.06f, 0}, 0.3f, 22.5f, 337.5f, 8, {0.05f, 0.05f, 0.05f}, {90, 0, 0}, false);
    l.scale = 0.55f;
}

void boss07(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.9f, 0.6f, 0.9f});
    l.trim.add(Cube, {0, -0.05f, -0.4f}, {0.6f, 0.14f, 0.1f}).add(Cone, {0, 0.32f, 0}, {0.14f, 0.16f, 0.14f});
    l.in(kRed).add(Sphere, {0, -0.05f, -0.46f}, {0.18f, 0.12f, 0.06f});
    l.scale = 0.6f;
}

void boss08(Look& l) {
    l.main.add(Cube, {0, 0, 0}, {0.5f, 0.45f, 0.4f});
    for (int i = 0; i < 4; ++i) l.trim.add(Sphere, {-0.18f + 0.12f * i, 0.2f, -0.2f}, {0.13f, 0.13f, 0.13f});
    l.trim.add(Capsule, {-0.3f, 0, -0.05f}, {0.12f, 0.12f, 0.12f}, {0, 0, 30});
    l.in(kDarkGrey)
        .add(Cube, {0.05f, -0.05f, -0.205f}, {0.02f, 0.25f, 0.01f}, {0, 0, 20})
        .add(Cube, {-0.1f, -0.1f, -0.205f}, {0.015f, 0.14f, 0.01f}, {0, 0, -35});
    l.scale = 0.5f;
}

void boss09(Look& l) {
    l.main.taper(Sphere, {-0.45f, -0.35f, 0}, 0.45f, 0, 80, 8, 0.16f, 0.05f)
        .taper(Sphere, {0.0f, -0.35f, 0.05f}, 0.0f, 90, 90, 1, 0.16f, 0.16f)
        .taper(Sphere, {0.45f, -0.35f, 0}, 0.45f, 180, 100, 8, 0.16f, 0.05f)
        .taper(Sphere, {0.35f, -0.3f, -0.1f}, 0.35f, 175, 100, 7, 0.14f, 0.05f);
    l.trim.add(Sphere, {0, -0.38f, 0}, {0.45f, 0.2f, 0.3f});
    for (Vec3 p : {Vec3{-0.05f, -0.2f, -0.1f}, Vec3{-0.04f, -0.05f, -0.1f}, Vec3{0.05f, -0.2f, -0.1f},
                   Vec3{0.04f, -0.05f, -0.1f}})
        l.in(kPink).add(Sphere, p, {0.05f, 0.05f, 0.03f});
    l.scale = 0.55f;
}

void boss10(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {0.5f, 0.8f, 0.5f}, {90, 0, 0});
    l.trim.arc(Sphere, {0.55f, -0.1f, 0}, 0.32f, 180, 255, 8, {0.05f, 0.05f, 0.05f});
    l.in(kLightBlue).add(Cylinder, {0, 0, 0}, {0.38f, 0.005f, 0.38f}, {90, 0, 0});
    l.scale = 0.35f;
}

void boss11(Look& l) {
    l.main.add(Cube, {0, -0.1f, 0}, {0.8f, 0.2f, 0.35f}).add(Sphere, {0, -0.2f, 0}, {0.8f, 0.25f, 0.4f});
    for (int i = 0; i < 6; ++i) l.trim.add(Cone, {-0.3f + 0.12f * i, 0.05f, -0.12f}, {0.1f, 0.18f, 0.1f});
    l.in(kDarkRed).add(Cube, {0, -0.02f, 0}, {0.7f, 0.02f, 0.28f});
    l.scale = 0.5f;
}

// An evil eye; side -1 the left one.
void evilEye(Look& l, float side) {
    l.main.add(Sphere, {0, 0, 0}, {0.4f, 0.24f, 0.2f}, {0, 0, side * 20});
    l.trim.add(Cube, {mx(-side, 0.02f), 0.17f, -0.05f}, {0.45f, 0.07f, 0.08f}, {0, 0, side * 25});
    l.in(kRed).add(Sphere, {mx(-side, 0.04f), -0.02f, -0.09f}, {0.12f, 0.12f, 0.05f});
    l.scale = 0.3f;
}

void boss13(Look& l) {
    l.main.add(Cube, {0, 0, 0}, {0.36f, 0.3f, 0.1f});
    l.trim.add(Torus, {0, 0, -0.06f}, {0.26f, 0.5f, 0.26f}, {90, 0, 0})
        .add(Cylinder, {0.22f, 0.1f, 0.02f}, {0.03f, 0.12f, 0.03f}, {0, 0, 60});
    l.in(kRed).add(Sphere, {0, 0, -0.07f}, {0.16f, 0.16f, 0.05f});
    l.scale = 0.35f;
}

void boss14(Look& l) {
    l.main.arc(Cube, {0, 0, 0}, 0.42f, 20, 160, 7, {0.04f, 0.2f, 0.5f}, {90, 0, 0});
    l.trim.arc(Capsule, {0, 0.25f, 0}, 0.43f, 20, 160, 7, {0.05f, 0.1f, 0.05f}, {90, 0, 0});
    l.in(kRed).add(Sphere, {0, -0.2f, -0.3f}, {0.1f, 0.1f, 0.06f});
    l.scale = 0.6f;
}

// A spiked shoulder pad; side -1 the left one.
void shoulderPad(Look& l, float side) {
    l.main.add(Sphere, {0, 0, 0}, {0.5f, 0.35f, 0.5f});
    for (int i = -1; i <= 1; ++i)
        l.trim.add(Cone, {0.12f * i, 0.18f, 0}, {0.1f, 0.22f, 0.1f}, {0, 0, -side * (15 + 10 * i * side)});
    l.in(kGrey).arc(Sphere, {0, -0.08f, 0}, 0.23f, 200, 340, 4, {0.04f, 0.04f, 0.04f}, {90, 0, 0}, false);
    l.scale = 0.45f;
}

void boss16(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.55f, 0.06f, 0.55f});
    l.trim.arc(Ico, {0, 0.15f, 0}, 0.24f, 0, 288, 5, {0.1f, 0.32f, 0.1f}, {90, 0, 0}, false)
        .add(Ico, {0, 0.25f, -0.24f}, {0.12f, 0.45f, 0.12f});
    l.in(kCyan).arc(Ico, {0, 0.03f, 0}, 0.28f, 36, 324, 5, {0.06f, 0.06f, 0.06f}, {90, 0, 0}, false);
    l.scale = 0.55f;
}

void boss17(Look& l) {
    l.main.add(Cube, {0, -0.2f, 0}, {0.5f, 0.1f, 0.3f});
    const float heights[4] = {0.14f, 0.22f, 0.18f, 0.1f};
    for (int i = 0; i < 4; ++i) {
        const float x = -0.18f + 0.12f * i;
        l.trim.add(Cylinder, {x, -0.15f + heights[i], 0}, {0.03f, heights[i], 0.03f});
        l.in(i % 2 ? kGreen : kRed).add(Sphere, {x, -0.15f + 2 * heights[i], 0}, {0.06f, 0.06f, 0.06f});
    }
    l.scale = 0.5f;
}

void boss18(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.3f, 0.2f, 0.35f});
    for (int i = 0; i < 4; ++i) {
        const float z = -0.15f + 0.1f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            l.trim.add(Cylinder, {side * 0.24f, 0.08f, z}, {0.03f, 0.15f, 0.03f}, {0, 0, -side * 60})
                .add(Cylinder, {side * 0.43f, -0.06f, z}, {0.03f, 0.14f, 0.03f}, {0, 0, side * 25});
    }
    l.in(kRed).add(Sphere, {-0.05f, 0.04f, -0.16f}, {0.05f, 0.05f, 0.03f}).add(Sphere, {0.05f, 0.04f, -0.16f},
                                                                            {0.05f, 0.05f, 0.03f});
    l.scale = 0.55f;
}

void boss19(Look& l) {
    l.main.taper(Sphere, {0, 0.35f, 0}, 0.35f, 270, 345, 8, 0.22f, 0.1f, {0, -90, 0});
    l.trim.add(Cone, {0, 0.3f, 0.42f}, {0.12f, 0.25f, 0.12f}, {60, 0, 0});
    l.in(kDarkRed).add(Cone, {0, 0.14f, 0.17f}, {0.08f, 0.1f, 0.08f}, {30, 0, 0});
    l.scale = 0.5f;
}

// A great curved horn; side -1 the left one.
void bossHorn(Look& l, float side) {
    l.main.taper(Sphere, {mx(side, 0.5f), -0.1f, 0}, 0.5f, side < 0 ? 0 : 180, side < 0 ? 100 : 80, 11, 0.3f, 0.08f);
    l.trim.add(Torus, {0, -0.1f, 0}, {0.36f, 0.4f, 0.36f});
    l.in(kDarkGrey).add(Cone, {mx(side, 0.58f), 0.42f, 0}, {0.08f, 0.12f, 0.08f});
    l.scale = 0.55f;
}

// ---- other ----------------------------------------------------------------------------------

void other01(Look& l) {
    l.main.add(Cylinder, {0, 0.15f, 0}, {0.5f, 0.3f, 0.5f}).add(Cylinder, {0, -0.15f, 0}, {0.8f, 0.02f, 0.8f});
    l.trim.add(Cylinder, {0, -0.06f, 0}, {0.51f, 0.05f, 0.51f});
    l.in(kRed).add(Sphere, {0.18f, -0.06f, -0.18f}, {0.08f, 0.08f, 0.04f});
    l.scale = 0.5f;
}

void other02(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.7f, 0.5f, 0.7f}).add(Cylinder, {0, -0.02f, -0.38f}, {0.5f, 0.015f, 0.4f});
    l.trim.add(Sphere, {0, 0.25f, 0}, {0.08f, 0.06f, 0.08f});
    l.in(kRed).add(Sphere, {0, 0.1f, -0.33f}, {0.12f, 0.12f, 0.04f});
    l.scale = 0.5f;
}

void other03(Look& l) {
    l.main.arc(Sphere, {0, 0.25f, 0}, 0.16f, 0, 300, 6, {0.16f, 0.16f, 0.06f});
    l.trim.add(Cylinder, {0, -0.1f, 0}, {0.04f, 0.28f, 0.04f}).add(Sphere, {0.1f, -0.05f, 0}, {0.15f, 0.05f, 0.08f},
                                                                   {0, 0, 30});
    l.in(kYellow).add(Sphere, {0, 0.25f, -0.03f}, {0.14f, 0.14f, 0.08f});
    l.scale = 0.45f;
}

void other04(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.6f, 0.4f, 0.6f});
    l.trim.add(Cylinder, {0, 0.25f, 0}, {0.04f, 0.06f, 0.04f}).add(Sphere, {0, 0.33f, 0}, {0.06f, 0.06f, 0.06f});
    l.in(kRed).add(Cube, {0, 0.31f, 0}, {0.6f, 0.02f, 0.09f}, {0, 30, 0});
    l.in(kBlue).add(Cube, {0, 0.31f, 0}, {0.6f, 0.02f, 0.09f}, {0, 120, 0});
    l.scale = 0.5f;
}

void other05(Look& l) {
    l.main.add(Prism, {-0.18f, 0, 0}, {0.36f, 0.3f, 0.1f}, {0, 0, -90}).add(Prism, {0.18f, 0, 0}, {0.36f, 0.3f, 0.1f},
                                                                          {0, 0, 90});
    l.trim.add(Cube, {0, 0, -0.02f}, {0.12f, 0.14f, 0.12f});
    for (Vec3 p : {Vec3{-0.2f, 0.05f, -0.052f}, Vec3{0.22f, -0.04f, -0.052f}, Vec3{-0.26f, -0.07f, -0.052f}})
        l.in(kWhite).add(Sphere, p, {0.05f, 0.05f, 0.01f});
    l.scale = 0.35f;
}

void other06(Look& l) {
    l.main.arc(Capsule, {0, 0, 0}, 0.45f, 15, 165, 9, {0.07f, 0.1f, 0.07f});
    l.trim.add(Cylinder, {-0.46f, -0.02f, 0}, {0.22f, 0.06f, 0.22f}, {0, 0, 90})
        .add(Cylinder, {0.46f, -0.02f, 0}, {0.22f, 0.06f, 0.22f}, {0, 0, 90});
    l.in(kBlack).add(Cylinder, {-0.39f, -0.02f, 0}, {0.18f, 0.03f, 0.18f}, {0, 0, 90}).add(
        Cylinder, {0.39f, -0.02f, 0}, {0.18f, 0.03f, 0.18f}, {0, 0, 90});
    l.scale = 0.55f;
}

void other07(Look& l) {
    l.main.add(Torus, {-0.24f, 0, 0}, {0.4f, 0.4f, 0.4f}, {90, 0, 0})
        .add(Torus, {0.24f, 0, 0}, {0.4f, 0.4f, 0.4f}, {90, 0, 0})
        .add(Capsule, {0, 0.04f, 0}, {0.04f, 0.05f, 0.04f}, {0, 0, 90});
    l.trim.add(Cube, {-0.44f, 0.02f, 0.2f}, {0.025f, 0.03f, 0.4f}).add(Cube, {0.44f, 0.02f, 0.2f}, {0.025f, 0.03f, 0.4f});
    l.in(kLightBlue).add(Cylinder, {-0.24f, 0, 0}, {0.3f, 0.005f, 0.3f}, {90, 0, 0}).add(
        Cylinder, {0.24f, 0, 0}, {0.3f, 0.005f, 0.3f}, {90, 0, 0});
    l.scale = 0.5f;
}

void other08(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {0.8f, 0.5f, 0.8f});
    l.trim.add(Ico, {-0.45f, 0.08f, 0}, {0.07f, 0.07f, 0.07f})
        .add(Ico, {0.42f, 0.1f, -0.1f}, {0.05f, 0.05f, 0.05f})
        .add(Ico, {0.05f, 0.12f, -0.42f}, {0.06f, 0.06f, 0.06f});
    l.in(kYellow).add(Torus, {0, 0, 0}, {0.68f, 0.2f, 0.68f});
    l.scale = 0.5f;
}

void other09(Look& l) {
    l.main.add(Cube, {0, 0, 0}, {0.5f, 0.6f, 0.25f}).add(Cylinder, {0, 0.3f, 0}, {0.5f, 0.02f, 0.25f});
    l.trim.add(Cube, {0, -0.12f, 0.14f}, {0.36f, 0.24f, 0.06f})
        .add(Cube, {-0.15f, 0.05f, -0.14f}, {0.06f, 0.5f, 0.03f})
        .add(Cube, {0.15f, 0.05f, -0.14f}, {0.06f, 0.5f, 0.03f});
    l.in(kGrey).add(Cube, {0, -0.04f, 0.175f}, {0.1f, 0.05f, 0.01f});
    l.scale = 0.5f;
}

void other10(Look& l) {
    l.main.add(Cone, {0, 0, 0}, {0.4f, 0.6f, 0.4f});
    l.trim.add(Sphere, {0, 0.32f, 0}, {0.12f, 0.12f, 0.12f}).add(Torus, {0, -0.28f, 0}, {0.44f, 0.3f, 0.44f});
    l.in(kRed).add(Ico, {0.08f, -0.02f, -0.12f}, {0.05f, 0.05f, 0.05f});
    l.in(kBlue).add(Ico, {-0.08f, -0.15f, -0.14f}, {0.05f, 0.05f, 0.05f});
    l.in(kYellow).add(Ico, {0.02f, 0.12f, -0.07f}, {0.05f, 0.05f, 0.05f});
    l.scale = 0.45f;
}

void other11(Look& l) {
    l.main.add(Cylinder, {0, 0, 0}, {0.55f, 0.1f, 0.55f});
    l.trim.arc(Cone, {0, 0.15f, 0}, 0.25f, 90, 450, 5, {0.1f, 0.18f, 0.1f}, {90, 0, 0}, false)
        .arc(Sphere, {0, 0.26f, 0}, 0.25f, 90, 450, 5, {0.05f, 0.05f, 0.05f}, {90, 0, 0}, false);
    l.in(kRed).add(Sphere, {0, 0, -0.28f}, {0.08f, 0.08f, 0.05f});
    l.in(kBlue).add(Sphere, {0.2f, 0, -0.2f}, {0.06f, 0.06f, 0.04f});
    l.in(kGreen).add(Sphere, {-0.2f, 0, -0.2f}, {0.06f, 0.06f, 0.04f});
    l.scale = 0.5f;
}

void other12(Look& l) {
    l.main.add(Sphere, {-0.18f, 0, 0}, {0.34f, 0.24f, 0.12f}, {0, 0, 20}).add(Sphere, {0.18f, 0, 0},
                                                                           {0.34f, 0.24f, 0.12f}, {0, 0, -20});
    l.trim.add(Sphere, {0, 0, -0.02f}, {0.12f, 0.12f, 0.12f})
        .add(Cube, {-0.08f, -0.2f, 0}, {0.07f, 0.24f, 0.03f}, {0, 0, -15})
        .add(Cube, {0.08f, -0.2f, 0}, {0.07f, 0.24f, 0.03f}, {0, 0, 15});
    for (Vec3 p : {Vec3{-0.2f, 0.03f, -0.06f}, Vec3{0.16f, -0.03f, -0.06f}, Vec3{0.25f, 0.04f, -0.05f}})
        l.in(kWhite).add(Sphere, p, {0.04f, 0.04f, 0.01f});
    l.scale = 0.4f;
}

void other13(Look& l) {
    l.main.add(Cylinder, {0, -0.1f, 0}, {0.45f, 0.15f, 0.45f})
        .add(Sphere, {0, 0.12f, 0}, {0.6f, 0.35f, 0.6f})
        .arc(Sphere, {0, 0.15f, 0}, 0.2f, 0, 288, 5, {0.22f, 0.22f, 0.22f}, {90, 0, 0}, false);
    l.trim.add(Cylinder, {0, -0.2f, 0}, {0.46f, 0.05f, 0.46f});
    l.in(kLightBlue).add(Cylinder, {0, -0.2f, -0.232f}, {0.08f, 0.04f, 0.005f}, {90, 0, 0});
    l.scale = 0.5f;
}

void other14(Look& l) {
    l.main.add(Cylinder, {0, -0.1f, 0}, {0.95f, 0.02f, 0.95f})
        .add(Cylinder, {0, 0.05f, 0}, {0.45f, 0.15f, 0.45f})
        .add(Sphere, {0, 0.18f, 0}, {0.45f, 0.15f, 0.45f});
    l.trim.add(Capsule, {-0.46f, -0.05f, 0}, {0.06f, 0.3f, 0.06f}, {90, 0, 0})
        .add(Capsule, {0.46f, -0.05f, 0}, {0.06f, 0.3f, 0.06f}, {90, 0, 0});
    l.in(kBrown).add(Cylinder, {0, -0.05f, 0}, {0.46f, 0.03f, 0.46f});
    l.scale = 0.55f;
}

void other15(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {0.8f, 0.8f, 0.8f});
    l.trim.add(Cube, {0.18f, -0.25f, -0.3f}, {0.14f, 0.4f, 0.04f}, {0, 0, 10});
    l.in(kRed).add(Cube, {0.17f, -0.16f, -0.323f}, {0.145f, 0.04f, 0.01f}, {0, 0, 10}).add(
        Cube, {0.19f, -0.32f, -0.323f}, {0.145f, 0.04f, 0.01f}, {0, 0, 10});
    l.scale = 0.55f;
}

void other16(Look& l) {
    l.main.add(Sphere, {0, 0.1f, 0}, {0.2f, 0.7f, 0.04f}, {0, 0, 15});
    l.trim.add(Cylinder, {0.01f, 0.0f, -0.025f}, {0.02f, 0.4f, 0.02f}, {0, 0, 15});
    l.in(kBlue).add(Sphere, {-0.07f, 0.36f, -0.01f}, {0.1f, 0.14f, 0.05f}, {0, 0, 15});
    l.scale = 0.5f;
}

void other17(Look& l) {
    l.main.add(Cone, {0, 0.1f, 0}, {0.8f, 0.25f, 0.8f})
        .arc(Sphere, {0, -0.02f, 0}, 0.38f, 0, 330, 12, {0.1f, 0.05f, 0.1f}, {90, 0, 0}, false);
    l.trim.add(Cylinder, {0, -0.1f, 0}, {0.03f, 0.15f, 0.03f}).add(Torus, {0, -0.25f, 0}, {0.4f, 0.3f, 0.4f});
    l.in(kRed).add(Sphere, {0, 0.24f, 0}, {0.06f, 0.06f, 0.06f});
    l.scale = 0.55f;
}

void other18(Look& l) {
    l.main.add(Cylinder, {0.2f, 0.05f, 0}, {0.18f, 0.13f, 0.18f}).add(Capsule, {-0.05f, -0.05f, 0},
                                                                     {0.06f, 0.2f, 0.06f}, {0, 0, 70});
    l.trim.add(Cylinder, {-0.25f, -0.12f, 0}, {0.05f, 0.05f, 0.05f}, {0, 0, 70});
    l.in(kDarkGrey).add(Cylinder, {0.2f, 0.18f, 0}, {0.14f, 0.01f, 0.14f});
    l.in(kWhite).add(Sphere, {0.24f, 0.32f, 0}, {0.08f, 0.08f, 0.08f}).add(Sphere, {0.3f, 0.45f, 0},
                                                                         {0.06f, 0.06f, 0.06f});
    l.scale = 0.35f;
}

void other19(Look& l) {
    l.main.add(Sphere, {-0.12f, 0.05f, 0}, {0.3f, 0.3f, 0.2f})
        .add(Sphere, {0.12f, 0.05f, 0}, {0.3f, 0.3f, 0.2f})
        .add(Cone, {0, -0.17f, 0}, {0.5f, 0.32f, 0.2f}, {0, 0, 180});
    l.trim.add(Sphere, {-0.15f, 0.12f, -0.09f}, {0.08f, 0.06f, 0.03f});
    l.in(kWhite).add(Sphere, {-0.15f, 0.13f, -0.1f}, {0.04f, 0.03f, 0.02f});
    l.scale = 0.35f;
}

// ---- effects --------------------------------------------------------------------------------

void effects01(Look& l) {
    l.main.add(Ring, {0, 0, 0}, {1.4f, 1.0f, 1.4f});
    l.trim.add(Torus, {0, 0, 0}, {1.1f, 0.15f, 1.1f});
    l.in(kYellow).add(Ico, {0.62f, 0, 0}, {0.06f, 0.06f, 0.06f}).add(Ico, {-0.45f, 0, 0.42f}, {0.05f, 0.05f, 0.05f});
    l.scale = 1.0f;
}

void effects02(Look& l) {
    l.main.add(Ico, {-0.3f, 0.2f, 0}, {0.12f, 0.12f, 0.12f})
        .add(Ico, {0.25f, 0.35f, -0.1f}, {0.09f, 0.09f, 0.09f})
        .add(Ico, {0.1f, -0.1f, 0.1f}, {0.14f, 0.14f, 0.14f})
        .add(Ico, {-0.15f, -0.3f, -0.05f}, {0.08f, 0.08f, 0.08f})
        .add(Ico, {0.35f, -0.05f, 0.05f}, {0.07f, 0.07f, 0.07f});
    l.trim.add(Cube, {0, 0.1f, -0.1f}, {0.32f, 0.03f, 0.03f}, {0, 0, 45})
        .add(Cube, {0, 0.1f, -0.1f}, {0.32f, 0.03f, 0.03f}, {0, 0, -45});
    l.in(kYellow).add(Sphere, {0, 0.1f, -0.11f}, {0.07f, 0.07f, 0.07f});
    l.scale = 0.5f;
}

void effects03(Look& l) {
    l.main.add(Cone, {0, 0, 0}, {0.3f, 0.6f, 0.3f})
        .add(Cone, {-0.18f, -0.08f, 0.02f}, {0.22f, 0.45f, 0.22f}, {0, 0, 8})
        .add(Cone, {0.18f, -0.08f, 0.02f}, {0.22f, 0.45f, 0.22f}, {0, 0, -8});
    l.trim.add(Cone, {0.05f, -0.1f, 0.15f}, {0.2f, 0.4f, 0.2f});
    l.in(kOrange).add(Cone, {0, -0.05f, -0.05f}, {0.2f, 0.4f, 0.2f});
    l.in(kYellow).add(Cone, {0, -0.12f, -0.1f}, {0.12f, 0.25f, 0.12f});
    l.scale = 0.5f;
}

void effects04(Look& l) {
    l.main.add(Sphere, {0, 0, 0}, {0.26f, 0.26f, 0.26f})
        .add(Sphere, {0.2f, 0.25f, 0}, {0.16f, 0.16f, 0.16f})
        .add(Sphere, {-0.15f, 0.35f, 0.05f}, {0.12f, 0.12f, 0.12f})
        .add(Sphere, {0.05f, 0.5f, -0.05f}, {0.08f, 0.08f, 0.08f})
        .add(Sphere, {-0.25f, 0.05f, 0}, {0.1f, 0.1f, 0.1f});
    l.trim.add(Sphere, {0.28f, -0.15f, 0}, {0.09f, 0.09f, 0.09f});
    for (Vec3 p : {Vec3{-0.05f, 0.06f, -0.12f}, Vec3{0.17f, 0.29f, -0.07f}, Vec3{-0.17f, 0.38f, -0.03f}})
        l.in(kWhite).add(Sphere, p, {0.04f, 0.04f, 0.02f});
    l.scale = 0.5f;
}

void effects05(Look& l) {
    l.main.add(Torus, {0, 0, 0}, {1.0f, 0.1f, 1.0f});
    l.trim.arc(Ico, {0, 0, 0}, 0.35f, 0, 288, 5, {0.1f, 0.1f, 0.1f}, {90, 0, 0}, false);
    l.in(kYellow).arc(Ico, {0, 0.07f, 0}, 0.35f, 0, 288, 5, {0.05f, 0.05f, 0.05f}, {90, 0, 0}, false);
    l.scale = 0.6f;
}

const std::map<std::string_view, Draw>& drawings() {
    static const std::map<std::string_view, Draw> all = {
        {"Eyes01", eyes01},
        {"Eyes02", eyes02},
        {"Eyes03", eyes03},
        {"Eyes04_1", [](Look& l) { angryEye(l, -1); }},
        {"Eyes04_2", [](Look& l) { angryEye(l, 1); }},
        {"Eyes05_1", [](Look& l) { googlyEye(l, -1); }},
        {"Eyes05_2", [](Look& l) { googlyEye(l, 1); }},
        {"Eyes06", eyes06},
        {"Mouth01", mouth01},
        {"Mouth02", mouth02},
        {"Mouth03", mouth03},
        {"Mouth04", mouth04},
        {"Mouth05", mouth05},
        {"Mouth06", mouth06},
        {"Beard01", beard01},
        {"Beard02", beard02},
        {"Beard03", beard03},
        {"Beard04", beard04},
        {"Horn01", horn01},
        {"Horn02", horn02},
        {"Horn03", horn03},
        {"Horn04", horn04},
        {"Horn05", horn05},
        {"Horn06_1", [](Look& l) { ramHorn(l, -1); }},
        {"Horn06_2", [](Look& l) { ramHorn(l, 1); }},
        {"Horn07_1", [](Look& l) { devilHorn(l, -1); }},
        {"Horn07_2", [](Look& l) { devilHorn(l, 1); }},
        {"Mask01", mask01},
        {"Mask02", mask02},
        {"Mask03", mask03},
        {"Mask04", mask04},
        {"Weapon01", weapon01},
        {"Weapon02", weapon02},
        {"Weapon03", weapon03},
        {"Weapon04", weapon04},
        {"Weapon05", weapon05},
        {"Weapon06", weapon06},
        {"Boss01_1", drill},
        {"Boss01_2", drillMotor},
        {"Boss02", boss02},
        {"Boss03", boss03},
        {"Boss04_1", [](Look& l) { batWing(l, -1); }},
        {"Boss04_2", [](Look& l) { batWing(l, 1); }},
        {"Boss05", boss05},
        {"Boss06", boss06},
        {"Boss07", boss07},
        {"Boss08", boss08},
        {"Boss09", boss09},
        {"Boss10", boss10},
        {"Boss11", boss11},
        {"Boss12_1", [](Look& l) { evilEye(l, -1); }},
        {"Boss12_2", [](Look& l) { evilEye(l, 1); }},
        {"Boss13", boss13},
        {"Boss14", boss14},
        {"Boss15_1", [](Look& l) { shoulderPad(l, -1); }},
        {"Boss15_2", [](Look& l) { shoulderPad(l, 1); }},
        {"Boss16", boss16},
        {"Boss17", boss17},
        {"Boss18", boss18},
        {"Boss19", boss19},
        {"Boss20_1", [](Look& l) { bossHorn(l, -1); }},
        {"Boss20_2", [](Look& l) { bossHorn(l, 1); }},
        {"Other01", other01},
        {"Other02", other02},
        {"Other03", other03},
        {"Other04", other04},
        {"Other05", other05},
        {"Other06", other06},
        {"Other07", other07},
        {"Other08", other08},
        {"Other09", other09},
        {"Other10", other10},
        {"Other11", other11},
        {"Other12", other12},
        {"Other13", other13},
        {"Other14", other14},
        {"Other15", other15},
        {"Other16", other16},
        {"Other17", other17},
        {"Other18", other18},
        {"Other19", other19},
        {"Effects01", effects01},
        {"Effects02", effects02},
        {"Effects03", effects03},
        {"Effects04", effects04},
        {"Effects05", effects05},
    };
    return all;
}

// Weapons and effects are touched on their own shape; the rest on their box.
bool usesMeshCollider(std::string_view name) {
    return name.substr(0, 6) == "Weapon" || name.substr(0, 7) == "Effects";
}

struct BakedLook {
    std::shared_ptr<const engine::Mesh> main;
    std::shared_ptr<const engine::Mesh> trim;  // none for a part of one piece
    std::vector<std::pair<Color, std::shared_ptr<const engine::Mesh>>> accents;
    float scale = 0.5f;
    Vec3 boundsMin, boundsMax;
};

const BakedLook& baked(const PartCatalogue::Kind& kind) {
    static std::map<std::string_view, BakedLook> cache;
    auto it = cache.find(kind.name);
    if (it != cache.end()) return it->second;
    Look look;
    if (auto d = drawings().find(kind.name); d != drawings().end()) d->second(look);
    if (look.main.empty()) look.main.add(Cube, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Drawn as it shows at its start rotation: the template's own frame undoes that rotation.
    const engine::Quat frame = engine::Quat::euler(kind.startRotation).inverse();
    const std::string name(kind.name);
    BakedLook out;
    out.scale = look.scale;
    out.main = look.main.bake(name, frame);
    if (!look.trim.empty()) out.trim = look.trim.bake(name + "Trim", frame);
    int n = 0;
    for (const auto& [colour, model] : look.accents)
        out.accents.emplace_back(colour, model.bake(name + "Accent" + std::to_string(++n), frame));
    out.boundsMin = out.main->boundsMin();
    out.boundsMax = out.main->boundsMax();
    auto grow = [&](const engine::Mesh& m) {
        for (int a = 0; a < 3; ++a) {
            out.boundsMin[a] = std::min(out.boundsMin[a], m.boundsMin()[a]);
            out.boundsMax[a] = std::max(out.boundsMax[a], m.boundsMax()[a]);
        }
    };
    if (out.trim) grow(*out.trim);
    for (const auto& accent : out.accents) grow(*accent.second);
    return cache.emplace(kind.name, std::move(out)).first->second;
}

engine::GameObject& build(engine::AssetRegistry& assets, const PartCatalogue::Kind& kind) {
    const BakedLook& look = baked(kind);
    engine::GameObject& t = assets.create(std::string(kind.field));
    t.transform().setRotation(engine::Quat::euler(kind.startRotation));
    const Vec3 standard{look.scale, look.scale, look.scale};
    t.transform().setLocalScale(standard);

    const auto white = engine::Material::create(kWhite, std::string(kind.name) + "White");
    auto& renderer = t.addComponent<engine::MeshRenderer>();
    renderer.setMesh(look.main);
    renderer.setMaterial(white);
    auto& part = t.addComponent<EditorObjectScript>();
    part.editorType = kind.code;
    part.SetStandardScale(standard);
    if (usesMeshCollider(kind.name)) {
        std::vector<Vec3> points;
        for (const auto* mesh : {look.main.get(), look.trim.get()})
            if (mesh)
                for (const engine::MeshVertex& v : mesh->vertices()) points.push_back(v.position);
        t.addComponent<engine::MeshCollider>().setVertices(std::move(points));
    } else {
        auto& box = t.addComponent<engine::BoxCollider>();
        const Vec3 size = look.boundsMax - look.boundsMin;
        box.setSize({std::max(size.x, 0.05f), std::max(size.y, 0.05f), std::max(size.z, 0.05f)});
        box.setCenter((look.boundsMin + look.boundsMax) * 0.5f);
    }

    // Fixed-colour details sit below the tinted second piece, out of the saved colour's reach.
    engine::GameObject* accentsParent = &t;
    if (look.trim) {
        engine::GameObject& trim = t.createChild("Trim");
        auto& r = trim.addComponent<engine::MeshRenderer>();
        r.setMesh(look.trim);
        r.setMaterial(white);
        accentsParent = &trim;
    }
    int n = 0;
    for (const auto& [colour, mesh] : look.accents) {
        engine::GameObject& accent = accentsParent->createChild("Accent" + std::to_string(++n));
        auto& r = accent.addComponent<engine::MeshRenderer>();
        r.setMesh(mesh);
        r.setMaterial(engine::Material::create(colour, std::string(kind.name) + "Accent"));
    }
    return t;
}

}  // namespace

engine::GameObject* partTemplate(engine::AssetRegistry& assets, std::string_view fieldOrName) {
    const PartCatalogue::Kind* kind = PartCatalogue::KindNamed(fieldOrName);
    if (!kind) return nullptr;
    if (engine::GameObject* existing = assets.find(kind->field)) return existing;
    return &build(assets, *kind);
}

void registerPartTemplates(engine::AssetRegistry& assets) {
    for (const PartCatalogue::Kind& k : PartCatalogue::Kinds()) partTemplate(assets, k.field);
}

std::vector<std::string> bindPartTemplates(PartCatalogue& catalogue, engine::AssetRegistry& assets) {
    registerPartTemplates(assets);
    return catalogue.BindPartTemplates(assets);
}

}  // namespace scene
