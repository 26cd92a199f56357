/*
 * Runs the moving cube background as three waves that share one set of routines. A Wave holds
 * pointers to the members that belong to one wave, and each routine reaches its array, timers and
 * flag through them. start() makes the cubes of all waves but sets only the first going; delayed
 * calls start the other two. From then on fixedUpdate() advances each started wave, and StepWave
 * decides from two timers when to spin, shrink or re-place its cubes. Empty slots in the arrays
 * are skipped throughout.
 */
#include "menus/SelfmadeBGSystemScript.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kPlaneZ = 130.0f;
// A turn lasts 4 s but a new one is started about every 2 s, so each new target is given while the
// previous turn still has time to run.
constexpr float kSpinEvery = 2.0f;
constexpr float kSpinSeconds = 4.0f;
// These times fit together: growing takes 0 to 2 s, the cubes hold their size until 4 s, and
// shrinking takes until 6 s, when they are moved. A longer kScaleSeconds would make the cubes jump
// while still visible.
constexpr float kShrinkAfter = 4.0f;
constexpr float kCycleSeconds = 6.0f;
constexpr float kGrownScale = 3.0f;
constexpr float kScaleSeconds = 2.0f;

// An object without a MeshRenderer is left as it is.
void setRendererMaterial(engine::GameObject& g, const std::shared_ptr<engine::Material>& m) {
    if (auto* r = g.getComponent<engine::MeshRenderer>()) r->setMaterial(m);
}

}  // namespace

const engine::MethodTable<SelfmadeBGSystemScript>& SelfmadeBGSystemScript::methods() {
    // The names given to invoke() in start() must match rows here, letter for letter.
    static const engine::MethodTable<SelfmadeBGSystemScript> t{
        {"ActivateArray02", &SelfmadeBGSystemScript::ActivateArray02},
        {"ActivateArray03", &SelfmadeBGSystemScript::ActivateArray03},
        {"SetCubesToGrey", &SelfmadeBGSystemScript::SetCubesToGrey},
    };
    return t;
}

// Pointers to members, not to data, so this one static value serves every instance of the class;
// it is applied with this->*.
const SelfmadeBGSystemScript::Wave& SelfmadeBGSystemScript::Wave01() {
    static const Wave w{&SelfmadeBGSystemScript::cubeArray01, &SelfmadeBGSystemScript::rotaTimer01,
                        &SelfmadeBGSystemScript::scaleTimer01, &SelfmadeBGSystemScript::cubeDescaled01};
    return w;
}

const SelfmadeBGSystemScript::Wave& SelfmadeBGSystemScript::Wave02() {
    static const Wave w{&SelfmadeBGSystemScript::cubeArray02, &SelfmadeBGSystemScript::rotaTimer02,
                        &SelfmadeBGSystemScript::scaleTimer02, &SelfmadeBGSystemScript::cubeDescaled02};
    return w;
}

const SelfmadeBGSystemScript::Wave& SelfmadeBGSystemScript::Wave03() {
    static const Wave w{&SelfmadeBGSystemScript::cubeArray03, &SelfmadeBGSystemScript::rotaTimer03,
                        &SelfmadeBGSystemScript::scaleTimer03, &SelfmadeBGSystemScript::cubeDescaled03};
    return w;
}

// All cubes are made up front, so the delayed calls only have to place and animate them. Until its
// call comes, a cube of wave 2 or 3 stands where its template stands.
void SelfmadeBGSystemScript::start() {
    InstantiateCubes(Wave02());
    InstantiateCubes(Wave03());
    InstantiateCubes(Wave01());
    SetCubePositionAndRotation(Wave01());
    SetCubeLerpRotation(Wave01());
    SetCubeScale(Wave01());
    SetCubeColor(Wave01());
    cubeDescaled01 = false;
    invoke("ActivateArray02", 2.0f);
    invoke("ActivateArray03", 4.0f);
    cubeDescaled03 = false;
    isSetToGrey = false;
    cubeDescaled02 = false;
}

void SelfmadeBGSystemScript::ActivateArray02() {
    // Lets fixedUpdate() step this wave. Its timers have stayed at 0 until now, so its cycle runs
    // about 2 s behind the first one.
    activatedArray02 = true;
    StartWave(Wave02());
}

void SelfmadeBGSystemScript::ActivateArray03() {
    activatedArray03 = true;
    StartWave(Wave03());
}

void SelfmadeBGSystemScript::StartWave(const Wave& w) {
    SetCubePositionAndRotation(w);
    SetCubeLerpRotation(w);
    SetCubeScale(w);
    // A wave that starts after the greying still gets its colours.
    SetCubeColor(w);
}

// Works on the fixed step, so the waves' timers grow by the same dt and keep their offsets from
// each other.
void SelfmadeBGSystemScript::fixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    StepWave(Wave01(), dt);
    if (activatedArray02) StepWave(Wave02(), dt);
    if (activatedArray03) StepWave(Wave03(), dt);
}

void SelfmadeBGSystemScript::StepWave(const Wave& w, float dt) {
    float& rota = this->*w.rotaTimer;
    rota += dt;
    if (rota > kSpinEvery) {
        // Reset to 0 rather than reduced by 2, so the overshoot is dropped and the real interval
        // is slightly over 2 s. The cycle timer below is treated the same way.
        rota = 0;
        SetCubeLerpRotation(w);
    }
    float& cycle = this->*w.scaleTimer;
    bool& descaled = this->*w.descaled;
    cycle += dt;
    // A step that passes both 4 and 6 only begins the shrink; the re-placement comes a step later.
    if (cycle > kShrinkAfter && !descaled) {
        descaled = true;
        SetCubeDescale(w);
    } else if (cycle > kCycleSeconds) {
        descaled = false;
        cycle = 0;
        // By now the shrink has had its 2 s, so the cubes move while they are at or near size 0,
        // and the growth starts at the new place.
        SetCubePositionAndRotation(w);
        SetCubeScale(w);
        if (!isSetToGrey) SetCubeColor(w);
    }
}

SelfmadeBGSystemScript::Object SelfmadeBGSystemScript::GetBGCube() {
    const Object* templates[9] = {&bgCube,   &bgCube02, &bgCube03, &bgCube04, &bgCube05,
                                  &bgCube06, &bgCube07, &bgCube08, &bgCube09};
    // The upper bound of range() is exclusive: it yields 1 to 9, which becomes an index from 0 to
    // 8.
    return *templates[engine::Random::range(1, 10) - 1];
}

// Fills the existing slots and never resizes the array, so its length set in the scene decides how
// many cubes are made. The template is drawn anew for each slot, so an unset template costs only
// the slots that happened to draw it.
void SelfmadeBGSystemScript::InstantiateCubes(const Wave& w) {
    for (Object& slot : this->*w.cubes) {
        Object source = GetBGCube();
        engine::GameObject* cubeTemplate = source.get();
        if (!cubeTemplate) {
            engine::Log::error("SelfmadeBGSystemScript: a cube template is not set; that cube is left out");
            continue;
        }
        engine::GameObject& cube = gameObject().world()->instantiate(
            *cubeTemplate, cubeTemplate->transform().position(), engine::Quat::identity(), &gameObject());
        slot = Object(&cube);
        localCube = slot;
    }
}

// Whole-number positions from -40 to 40 across and -71 to 71 up, with one angle from -360 to 360
// used for all three axes.
void SelfmadeBGSystemScript::SetCubePositionAndRotation(const Wave& w) {
    engine::GameObject* holder = bgCubesHolder.get();
    for (const Object& c : this->*w.cubes) {
        engine::GameObject* cube = c.get();
        if (!cube) continue;
        const int x = engine::Random::range(-40, 41);
        const int y = engine::Random::range(-71, 72);
        const int a = engine::Random::range(-360, 361);
        // A recycled cube hangs under the holder from its last placing. It is taken back first
        // because the local position below is meant in this object's frame, not the holder's.
        cube->setParent(&gameObject(), true);
        cube->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), kPlaneZ});
        const float angle = static_cast<float>(a);
        cube->transform().setRotation(engine::Quat::euler(angle, angle, angle));
        // Without a holder the cube stays under this object, where it already stands.
        if (holder) cube->setParent(holder, true);
    }
}

void SelfmadeBGSystemScript::SetCubeLerpRotation(const Wave& w) {
    for (const Object& c : this->*w.cubes) {
        engine::GameObject* cube = c.get();
        if (!cube) continue;
        // Each axis gets its own target angle, from -180 to 179.
        const int p = engine::Random::range(-180, 180);
        const int q = engine::Random::range(-180, 180);
        const int r = engine::Random::range(-180, 180);
        engine::Tween::rotate(*cube, {static_cast<float>(p), static_cast<float>(q), static_cast<float>(r)},
                              kSpinSeconds);
    }
}

void SelfmadeBGSystemScript::SetCubeScale(const Wave& w) {
    for (const Object& c : this->*w.cubes)
        if (engine::GameObject* cube = c.get()) engine::Tween::scale(*cube, kGrownScale, kScaleSeconds);
}

void SelfmadeBGSystemScript::SetCubeDescale(const Wave& w) {
    for (const Object& c : this->*w.cubes)
        if (engine::GameObject* cube = c.get()) engine::Tween::scale(*cube, 0.0f, kScaleSeconds);
}

void SelfmadeBGSystemScript::SetCubeColor(const Wave& w) {
    // This order, not the game's usual order of the colours.
    const MaterialRef* materials[8] = {&red, &green, &blue, &yellow, &tourquois, &violet, &pink, &orange};
    for (const Object& c : this->*w.cubes) {
        engine::GameObject* cube = c.get();
        if (!cube) continue;
        // range() yields 1 to 8 here, so the index runs from 0 to 7. If the drawn material is not
        // set, the cube keeps the one it has.
        const MaterialRef& m = *materials[engine::Random::range(1, 9) - 1];
        if (!m) continue;
        setRendererMaterial(*cube, m);
        // The first child, if there is one, gets the same material, so cube and child match.
        if (cube->childCount() > 0) setRendererMaterial(cube->child(0), m);
    }
}

void SelfmadeBGSystemScript::SetCubesToGrey() {
    // Stops StepWave from recolouring cubes at later re-placements. The loop also reaches waves
    // that have not started, since their cubes already exist.
    isSetToGrey = true;
    for (const Wave* w : {&Wave01(), &Wave02(), &Wave03()})
        for (const Object& c : this->*w->cubes)
            if (engine::GameObject* cube = c.get(); cube && grey) setRendererMaterial(*cube, grey);
}
