#include "scene/CharacterTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/CharacterFields.h"
#include "characters/CharacterSpawner.h"
#include "characters/PrimitiveModel.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPickUps.h"
#include "scene/CubeTemplates.h"
#include "scene/PartTemplates.h"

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

constexpr Color kBlack{0.07f, 0.07f, 0.09f};
constexpr Color kWhite{0.98f, 0.98f, 0.98f};
constexpr Color kCream{1.0f, 0.93f, 0.74f};
constexpr Color kPink{1.0f, 0.55f, 0.68f};
constexpr Color kOrange{1.0f, 0.55f, 0.1f};
constexpr Color kRed{0.86f, 0.14f, 0.14f};
constexpr Color kYellow{1.0f, 0.86f, 0.2f};
constexpr Color kGold{0.93f, 0.72f, 0.2f};
constexpr Color kGrey{0.58f, 0.6f, 0.64f};
constexpr Color kDarkGrey{0.28f, 0.28f, 0.32f};
constexpr Color kBlue{0.2f, 0.42f, 0.92f};
constexpr Color kGreen{0.25f, 0.8f, 0.35f};
constexpr Color kPurple{0.46f, 0.24f, 0.78f};
constexpr Color kCyan{0.2f, 0.86f, 0.96f};
constexpr Color kDarkRed{0.45f, 0.06f, 0.08f};

// A character drawn upright: x to its right, y up, z to its front, the feet at y = -0.3. The
// body takes the colour state; each detail group is one child object with a fixed colour.
struct Look {
    PrimitiveModel body;
    std::vector<std::pair<Color, PrimitiveModel>> details;

    PrimitiveModel& in(Color c) {
        for (auto& [colour, model] : details)
            if (colour == c) return model;
        details.emplace_back(c, PrimitiveModel{});
        return details.back().second;
    }
};

// From the drawing frame (y up, z front) to the character frame (z up, -x front).
engine::Quat characterFrame() { return engine::Quat::euler(-90, 90, 0).inverse(); }

void eyes(Look& l, float y, float z, float spread, Vec3 size) {
    l.in(kBlack).add(Sphere, {-spread, y, z}, size).add(Sphere, {spread, y, z}, size);
}

// ---- shop characters --------------------------------------------------------------------------

void cubie(Look& l) {
    l.body.add(Cube, {0, -0.02f, 0}, {0.56f, 0.56f, 0.56f});
    eyes(l, 0.08f, 0.285f, 0.12f, {0.09f, 0.13f, 0.04f});
    l.in(kPink).add(Sphere, {-0.2f, -0.05f, 0.283f}, {0.08f, 0.05f, 0.02f}).add(Sphere, {0.2f, -0.05f, 0.283f},
                                                                                 {0.08f, 0.05f, 0.02f});
    l.in(kRed).add(Cube, {0, -0.09f, 0.285f}, {0.12f, 0.03f, 0.02f});
}

void ball(Look& l) {
    l.body.add(Sphere, {0, 0, 0}, {0.6f, 0.6f, 0.6f});
    eyes(l, 0.07f, 0.265f, 0.11f, {0.08f, 0.11f, 0.06f});
    l.in(kGrey).add(Cylinder, {0, 0.38f, 0}, {0.03f, 0.1f, 0.03f});
    l.in(kYellow).add(Sphere, {0, 0.5f, 0}, {0.1f, 0.1f, 0.1f});
    l.in(kRed).add(Torus, {0, -0.1f, 0.26f}, {0.1f, 0.2f, 0.06f}, {90, 0, 0});
}

void cat(Look& l) {
    l.body.add(Cube, {0, -0.05f, 0}, {0.52f, 0.5f, 0.5f})
        .add(Cone, {-0.16f, 0.28f, 0}, {0.16f, 0.18f, 0.12f}, {0, 0, 10})
        .add(Cone, {0.16f, 0.28f, 0}, {0.16f, 0.18f, 0.12f}, {0, 0, -10})
        .add(Capsule, {0, 0.08f, -0.3f}, {0.07f, 0.16f, 0.07f}, {-35, 0, 0});
    eyes(l, 0.05f, 0.25f, 0.11f, {0.07f, 0.1f, 0.04f});
    l.in(kPink)
        .add(Sphere, {0, -0.03f, 0.255f}, {0.06f, 0.045f, 0.03f})
        .add(Cone, {-0.16f, 0.27f, 0.045f}, {0.09f, 0.12f, 0.03f}, {0, 0, 10})
        .add(Cone, {0.16f, 0.27f, 0.045f}, {0.09f, 0.12f, 0.03f}, {0, 0, -10});
    for (float side : {-1.0f, 1.0f})
        for (float tilt : {-12.0f, 12.0f})
            l.in(kDarkGrey).add(Cube, {side * 0.2f, -0.06f + tilt * 0.002f, 0.252f}, {0.14f, 0.012f, 0.01f},
                                {0, 0, side * tilt});
}

// The robot family: one frame, four heads.
void robot(Look& l, int variant) {
    l.body.add(Cube, {0, -0.03f, 0}, {0.5f, 0.44f, 0.46f});
    l.in(kDarkGrey)
        .add(Cube, {-0.13f, -0.27f, 0.02f}, {0.14f, 0.06f, 0.2f})
        .add(Cube, {0.13f, -0.27f, 0.02f}, {0.14f, 0.06f, 0.2f})
        .add(Cube, {0, -0.1f, 0.232f}, {0.2f, 0.03f, 0.02f});
    l.in(kGrey)
        .add(Cylinder, {-0.27f, 0, 0}, {0.08f, 0.03f, 0.08f}, {0, 0, 90})
        .add(Cylinder, {0.27f, 0, 0}, {0.08f, 0.03f, 0.08f}, {0, 0, 90});
    static constexpr Color kVisor[4] = {kCyan, kRed, kGreen, kPurple};
    l.in(kVisor[variant]).add(Cube, {0, 0.06f, 0.232f}, {0.36f, 0.1f, 0.02f});
    switch (variant) {
        case 0:
            l.in(kGrey).add(Cylinder, {0, 0.27f, 0}, {0.025f, 0.08f, 0.025f});
            l.in(kRed).add(Sphere, {0, 0.36f, 0}, {0.07f, 0.07f, 0.07f});
            break;
        case 1:
            for (float side : {-1.0f, 1.0f}) {
                l.in(kGrey).add(Cylinder, {side * 0.15f, 0.27f, 0}, {0.025f, 0.09f, 0.025f}, {0, 0, -side * 15});
                l.in(kYellow).add(Sphere, {side * 0.18f, 0.37f, 0}, {0.07f, 0.07f, 0.07f});
            }
            break;
        case 2:
            l.in(kGrey).add(Cylinder, {0, 0.24f, 0}, {0.03f, 0.05f, 0.03f});
            l.in(kOrange)
                .add(Cube, {0, 0.3f, 0}, {0.44f, 0.015f, 0.06f}, {0, 30, 0})
                .add(Cube, {0, 0.3f, 0}, {0.44f, 0.015f, 0.06f}, {0, 120, 0});
            break;
        default:
            l.in(kGrey).add(Cylinder, {0, 0.24f, 0}, {0.03f, 0.05f, 0.03f});
            l.in(kGold).add(Cone, {0, 0.33f, 0}, {0.28f, 0.1f, 0.28f}, {180, 0, 0});
            l.in(kYellow).add(Sphere, {0, -0.03f, 0.235f}, {0.05f, 0.05f, 0.02f});
            break;
    }
}

void penguin(Look& l) {
    l.body.add(Capsule, {0, 0, 0}, {0.46f, 0.3f, 0.42f});
    l.in(kCream).add(Sphere, {0, -0.05f, 0.12f}, {0.34f, 0.42f, 0.22f});
    l.in(kOrange)
        .add(Cone, {0, 0.08f, 0.26f}, {0.1f, 0.14f, 0.08f}, {90, 0, 0})
        .add(Sphere, {-0.1f, -0.29f, 0.1f}, {0.14f, 0.04f, 0.18f})
        .add(Sphere, {0.1f, -0.29f, 0.1f}, {0.14f, 0.04f, 0.18f});
    l.in(kBlack)
        .add(Capsule, {-0.24f, -0.03f, 0}, {0.06f, 0.14f, 0.12f}, {0, 0, 20})
        .add(Capsule, {0.24f, -0.03f, 0}, {0.06f, 0.14f, 0.12f}, {0, 0, -20});
    eyes(l, 0.16f, 0.19f, 0.09f, {0.06f, 0.06f, 0.04f});
}

void frog(Look& l) {
    l.body.add(Sphere, {0, -0.11f, 0}, {0.62f, 0.38f, 0.56f})
        .add(Sphere, {-0.14f, 0.08f, 0.12f}, {0.18f, 0.18f, 0.18f})
        .add(Sphere, {0.14f, 0.08f, 0.12f}, {0.18f, 0.18f, 0.18f})
        .add(Sphere, {-0.26f, -0.25f, -0.05f}, {0.16f, 0.1f, 0.26f})
        .add(Sphere, {0.26f, -0.25f, -0.05f}, {0.16f, 0.1f, 0.26f});
    eyes(l, 0.1f, 0.2f, 0.14f, {0.08f, 0.09f, 0.04f});
    l.in(kDarkRed).arc(Sphere, {0, 0.02f, 0.262f}, 0.16f, 205, 335, 9, {0.035f, 0.035f, 0.035f});
}

void wizard(Look& l) {
    l.body.add(Cylinder, {0, -0.075f, 0}, {0.48f, 0.225f, 0.48f});
    l.in(kPurple)
        .add(Cylinder, {0, 0.17f, 0}, {0.62f, 0.02f, 0.62f})
        .add(Cone, {0, 0.45f, 0}, {0.42f, 0.55f, 0.42f}, {-8, 0, 0});
    l.in(kYellow).add(Ico, {0.09f, 0.42f, 0.13f}, {0.07f, 0.07f, 0.07f}).add(Ico, {-0.06f, 0.56f, 0.07f},
                                                                              {0.05f, 0.05f, 0.05f});
    l.in(kWhite).add(Cone, {0, -0.06f, 0.22f}, {0.28f, 0.3f, 0.12f}, {180, 0, 0});
    eyes(l, 0.08f, 0.235f, 0.09f, {0.06f, 0.06f, 0.04f});
    l.in(kPink).add(Sphere, {0, 0.03f, 0.25f}, {0.06f, 0.06f, 0.06f});
}

void pig(Look& l) {
    l.body.add(Sphere, {0, 0, 0}, {0.6f, 0.56f, 0.62f});
    l.in(kPink)
        .add(Prism, {-0.15f, 0.27f, 0.04f}, {0.14f, 0.14f, 0.04f}, {0, 0, 15})
        .add(Prism, {0.15f, 0.27f, 0.04f}, {0.14f, 0.14f, 0.04f}, {0, 0, -15})
        .add(Cylinder, {0, -0.02f, 0.3f}, {0.2f, 0.04f, 0.16f}, {90, 0, 0})
        .add(Torus, {0, 0.02f, -0.31f}, {0.12f, 0.25f, 0.12f}, {90, 0, 0});
    l.in(kDarkRed).add(Sphere, {-0.035f, -0.02f, 0.34f}, {0.035f, 0.05f, 0.02f}).add(Sphere, {0.035f, -0.02f, 0.34f},
                                                                                    {0.035f, 0.05f, 0.02f});
    eyes(l, 0.1f, 0.268f, 0.11f, {0.06f, 0.06f, 0.04f});
}

void slime(Look& l) {
    l.body.add(Ico, {0, -0.12f, 0}, {0.64f, 0.36f, 0.64f}).add(Sphere, {0.18f, -0.23f, 0.18f}, {0.16f, 0.14f, 0.16f});
    eyes(l, -0.04f, 0.262f, 0.1f, {0.1f, 0.13f, 0.06f});
    l.in(kWhite).add(Sphere, {-0.08f, -0.01f, 0.29f}, {0.03f, 0.03f, 0.02f}).add(Sphere, {0.12f, -0.01f, 0.29f},
                                                                                 {0.03f, 0.03f, 0.02f});
    l.in(kBlack).add(Sphere, {0, -0.14f, 0.27f}, {0.08f, 0.03f, 0.02f});
}

void ghost(Look& l) {
    l.body.add(Sphere, {0, 0.12f, 0}, {0.5f, 0.5f, 0.5f})
        .add(Cylinder, {0, -0.05f, 0}, {0.5f, 0.17f, 0.5f})
        .arc(Sphere, {0, -0.22f, 0}, 0.18f, 0, 300, 6, {0.16f, 0.16f, 0.16f}, {90, 0, 0});
    eyes(l, 0.18f, 0.225f, 0.1f, {0.08f, 0.12f, 0.05f});
    l.in(kBlack).add(Torus, {0, 0.03f, 0.245f}, {0.09f, 0.25f, 0.09f}, {90, 0, 0});
    l.in(kPink).add(Sphere, {-0.17f, 0.07f, 0.2f}, {0.06f, 0.03f, 0.02f}).add(Sphere, {0.17f, 0.07f, 0.2f},
                                                                            {0.06f, 0.03f, 0.02f});
}

void snowman(Look& l, bool topHat) {
    l.body.add(Sphere, {0, -0.07f, 0}, {0.46f, 0.46f, 0.46f}).add(Sphere, {0, 0.28f, 0}, {0.32f, 0.32f, 0.32f});
    l.in(kOrange).add(Cone, {0, 0.28f, 0.2f}, {0.06f, 0.16f, 0.06f}, {90, 0, 0});
    eyes(l, 0.33f, 0.135f, 0.06f, {0.045f, 0.045f, 0.03f});
    const Color buttons = topHat ? kBlue : kBlack;
    l.in(buttons).add(Sphere, {0, 0.0f, 0.222f}, {0.05f, 0.05f, 0.03f}).add(Sphere, {0, -0.12f, 0.215f},
                                                                          {0.05f, 0.05f, 0.03f});
    if (topHat) {
        l.in(kBlack)
            .add(Cylinder, {0, 0.43f, 0}, {0.34f, 0.012f, 0.34f})
            .add(Cylinder, {0, 0.53f, 0}, {0.22f, 0.1f, 0.22f});
        l.in(kRed).add(Cylinder, {0, 0.465f, 0}, {0.225f, 0.02f, 0.225f});
    } else {
        l.in(kRed)
            .add(Torus, {0, 0.13f, 0}, {0.38f, 0.35f, 0.38f})
            .add(Cube, {0.1f, 0.02f, 0.16f}, {0.07f, 0.2f, 0.03f}, {0, 0, 10});
    }
}

void knight(Look& l) {
    l.body.add(Cube, {0, -0.04f, 0}, {0.5f, 0.48f, 0.48f}).add(Sphere, {0, 0.2f, 0}, {0.5f, 0.3f, 0.48f});
    l.in(kBlack)
        .add(Cube, {0, 0.1f, 0.242f}, {0.34f, 0.04f, 0.02f})
        .add(Cube, {0, 0.04f, 0.242f}, {0.04f, 0.12f, 0.02f});
    l.in(kRed).add(Sphere, {0, 0.4f, -0.02f}, {0.08f, 0.16f, 0.3f}, {20, 0, 0});
    l.in(kBlue).add(Cylinder, {-0.28f, -0.05f, 0.05f}, {0.26f, 0.02f, 0.3f}, {0, 0, 90});
    l.in(kGold)
        .add(Sphere, {-0.3f, -0.05f, 0.05f}, {0.06f, 0.06f, 0.06f})
        .add(Cube, {0.29f, -0.14f, 0.08f}, {0.14f, 0.03f, 0.04f});
    l.in(kGrey).add(Cube, {0.29f, 0.06f, 0.08f}, {0.04f, 0.38f, 0.02f});
    l.in(kDarkGrey)
        .add(Cube, {-0.12f, -0.285f, 0.02f}, {0.14f, 0.03f, 0.2f})
        .add(Cube, {0.12f, -0.285f, 0.02f}, {0.14f, 0.03f, 0.2f});
}

void ninja(Look& l) {
    l.body.add(Capsule, {0, 0, 0}, {0.48f, 0.3f, 0.46f});
    l.in(kBlack).add(Cylinder, {0, 0.12f, 0}, {0.5f, 0.06f, 0.48f});
    l.in(kWhite).add(Sphere, {-0.09f, 0.13f, 0.24f}, {0.08f, 0.04f, 0.03f}).add(Sphere, {0.09f, 0.13f, 0.24f},
                                                                              {0.08f, 0.04f, 0.03f});
    l.in(kRed)
        .add(Cylinder, {0, 0.22f, 0}, {0.44f, 0.025f, 0.42f})
        .add(Cube, {0.05f, 0.19f, -0.27f}, {0.05f, 0.03f, 0.16f}, {10, 20, 0})
        .add(Cube, {-0.04f, 0.17f, -0.27f}, {0.05f, 0.03f, 0.15f}, {25, -15, 0});
    l.in(kDarkGrey).add(Cylinder, {0, -0.12f, 0}, {0.5f, 0.025f, 0.48f});
    l.in(kGrey).add(Ico, {0.1f, -0.12f, 0.245f}, {0.07f, 0.07f, 0.02f});
}

void duck(Look& l) {
    l.body.add(Sphere, {0, -0.1f, -0.02f}, {0.5f, 0.4f, 0.56f})
        .add(Sphere, {0, 0.18f, 0.1f}, {0.3f, 0.3f, 0.3f})
        .add(Sphere, {-0.24f, -0.08f, -0.04f}, {0.08f, 0.2f, 0.3f})
        .add(Sphere, {0.24f, -0.08f, -0.04f}, {0.08f, 0.2f, 0.3f})
        .add(Cone, {0, 0.0f, -0.31f}, {0.12f, 0.14f, 0.08f}, {-60, 0, 0});
    l.in(kOrange)
        .add(Sphere, {0, 0.15f, 0.27f}, {0.16f, 0.05f, 0.14f})
        .add(Sphere, {-0.1f, -0.29f, 0.1f}, {0.12f, 0.03f, 0.16f})
        .add(Sphere, {0.1f, -0.29f, 0.1f}, {0.12f, 0.03f, 0.16f});
    eyes(l, 0.23f, 0.22f, 0.08f, {0.05f, 0.05f, 0.03f});
}

// ---- slot bodies: one mesh each ---------------------------------------------------------------

void ufo(Look& l) {
    l.body.add(Sphere, {0, -0.08f, 0}, {0.72f, 0.2f, 0.72f})
        .add(Sphere, {0, 0.02f, 0}, {0.36f, 0.34f, 0.36f})
        .add(Torus, {0, -0.08f, 0}, {0.8f, 0.35f, 0.8f})
        .arc(Cylinder, {0, -0.24f, 0}, 0.2f, 90, 330, 3, {0.04f, 0.06f, 0.04f}, {90, 0, 0}, false)
        .arc(Sphere, {0, -0.29f, 0}, 0.2f, 90, 330, 3, {0.09f, 0.025f, 0.09f}, {90, 0, 0}, false);
}

void roundedCube(Look& l) {
    const float half = 0.2f, r = 0.08f;
    PrimitiveModel& b = l.body;
    b.add(Cube, {0, 0, 0}, {0.56f, 0.4f, 0.4f}).add(Cube, {0, 0, 0}, {0.4f, 0.56f, 0.4f}).add(Cube, {0, 0, 0}, {0.4f, 0.4f, 0.56f});
    for (float x : {-half, half})
        for (float y : {-half, half})
            for (float z : {-half, half}) b.add(Sphere, {x, y, z}, {2 * r, 2 * r, 2 * r});
    for (float a : {-half, half})
        for (float c : {-half, half}) {
            b.add(Cylinder, {0, a, c}, {2 * r, half, 2 * r}, {0, 0, 90});
            b.add(Cylinder, {a, 0, c}, {2 * r, half, 2 * r});
            b.add(Cylinder, {a, c, 0}, {2 * r, half, 2 * r}, {90, 0, 0});
        }
    // A stud on each side face.
    for (Vec3 face : {Vec3{0.28f, 0, 0}, Vec3{-0.28f, 0, 0}, Vec3{0, 0, 0.28f}, Vec3{0, 0, -0.28f}, Vec3{0, 0.28f, 0}})
        b.add(Sphere, face, {0.12f, 0.12f, 0.12f});
}

struct Design {
    std::string_view field;
    std::function<void(Look&)> draw;
};

const std::vector<Design>& designs() {
    static const std::vector<Design> all = {
        {"player001", cubie},
        {"player002", ball},
        {"player003", cat},
        {"player004001", [](Look& l) { robot(l, 0); }},
        {"player004002", [](Look& l) { robot(l, 1); }},
        {"player004003", [](Look& l) { robot(l, 2); }},
        {"player004004", [](Look& l) { robot(l, 3); }},
        {"player005", penguin},
        {"player006", frog},
        {"player007", wizard},
        {"player008", pig},
        {"player009", slime},
        {"player010", ghost},
        {"player011001", [](Look& l) { snowman(l, false); }},
        {"player011002", [](Look& l) { snowman(l, true); }},
        {"player012001", knight},
        {"player012002", ninja},
        {"player013", duck},
        {"player100", [](Look& l) { l.body.add(Cylinder, {0, 0, 0}, {0.56f, 0.3f, 0.56f}); }},
        {"player101", [](Look& l) { l.body.add(Cube, {0, 0, 0}, {0.6f, 0.6f, 0.6f}); }},
        {"player102", [](Look& l) { l.body.add(Cone, {0, 0.05f, 0}, {0.62f, 0.7f, 0.62f}); }},
        {"player103", [](Look& l) { l.body.add(Ico, {0, 0, 0}, {0.6f, 0.6f, 0.6f}); }},
        {"player104", ufo},
        // A pill lying on its side.
        {"player105", [](Look& l) { l.body.add(Capsule, {0, -0.05f, 0}, {0.5f, 0.33f, 0.5f}, {0, 0, 90}); }},
        {"player106", roundedCube},
        {"player107", [](Look& l) { l.body.add(Prism, {0, 0, 0}, {0.66f, 0.693f, 0.46f}); }},
        // Slot 9: the tall, slim cylinder.
        {"player108", [](Look& l) { l.body.add(Cylinder, {0, 0.05f, 0}, {0.44f, 0.35f, 0.44f}); }},
        {"player109", [](Look& l) { l.body.add(Torus, {0, 0, 0}, {0.6f, 0.9f, 0.6f}, {90, 0, 0}); }},
    };
    return all;
}

// Baked once per process; the meshes never change.
struct BakedLook {
    std::shared_ptr<const engine::Mesh> body;
    std::vector<std::pair<Color, std::shared_ptr<const engine::Mesh>>> details;
};

const BakedLook& baked(const Design& d) {
    static std::map<std::string, BakedLook, std::less<>> cache;
    auto it = cache.find(d.field);
    if (it != cache.end()) return it->second;
    Look look;
    d.draw(look);
    const engine::Quat frame = characterFrame();
    BakedLook out;
    const std::string name(d.field);
    out.body = look.body.bake(name + "Body", frame);
    int n = 0;
    for (const auto& [colour, model] : look.details)
        out.details.emplace_back(colour, model.bake(name + "Detail" + std::to_string(++n), frame));
    return cache.emplace(name, std::move(out)).first->second;
}

engine::GameObject& build(engine::AssetRegistry& assets, const Design& d) {
    const BakedLook& look = baked(d);
    const ColourMaterialSet& materials = colourMaterials(assets);
    engine::GameObject& t = assets.create(std::string(d.field));
    t.setTag("Player");
    t.transform().setPosition({0, kCharacterFootDepth, 0});
    t.transform().setRotation(engine::Quat::euler(-90, 90, 0));
    t.addComponent<engine::BoxCollider>().setSize({kCharacterBoxSize, kCharacterBoxSize, kCharacterBoxSize});
    t.addComponent<engine::Rigidbody>().setConstraints(engine::Rigidbody::FreezeRotation);
    auto& body = t.addComponent<engine::MeshRenderer>();
    body.setMesh(look.body);
    body.setMaterial(materials.startColor);
    t.addComponent<PlayerMovement>();
    t.addComponent<PlayerLevelMovement>();
    materials.ApplyTo(t.addComponent<PlayerInteraction>());
    t.addComponent<PlayerPickUps>();
    int n = 0;
    for (const auto& [colour, mesh] : look.details) {
        engine::GameObject& detail = t.createChild("Detail" + std::to_string(++n));
        auto& r = detail.addComponent<engine::MeshRenderer>();
        r.setMesh(mesh);
        r.setMaterial(engine::Material::create(colour, std::string(d.field) + "Detail"));
    }
    return t;
}

const Design* designOf(std::string_view field) {
    for (const Design& d : designs())
        if (d.field == field) return &d;
    return nullptr;
}

}  // namespace

engine::GameObject* characterTemplate(engine::AssetRegistry& assets, std::string_view field) {
    if (engine::GameObject* existing = assets.find(field)) return existing;
    const Design* d = designOf(field);
    return d ? &build(assets, *d) : nullptr;
}

void registerCharacterTemplates(engine::AssetRegistry& assets) {
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) characterTemplate(assets, k.field);
}

std::vector<std::string> bindSpawnerTemplates(CharacterSpawner& spawner, engine::AssetRegistry& assets) {
    registerCharacterTemplates(assets);
    registerPartTemplates(assets);
    return spawner.BindTemplates(assets);
}

}  // namespace scene
