/*
 * Lays the Snake path cube by cube and changes the colour scenario between rounds. GenerateStart
 * binds the templates, draws a scenario, places ground and character and lays the first cubes;
 * each GenerateCube then adds one cube and closes the round when it is full. Move updates the
 * cell, and PathStep and EndRound lay at the cell it leaves, so the move comes before the laying.
 */
#include "modes/snake/LevelSnakeGeneratorScript.h"

#include <string>

#include "controller/GameManager.h"
#include "controller/SnakeScenarios.h"
#include "modes/snake/SzenarioChangeGroundScript.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

engine::Singleton<LevelSnakeGeneratorScript> LevelSnakeGeneratorScript::instance;

namespace {

using Self = LevelSnakeGeneratorScript;

// An integer drawn evenly from `from` to `to`, both included.
int Draw(int from, int to) { return engine::Random::range(from, to + 1); }

// The path cubes in the game's colour order.
constexpr ColourArray<Self::Object Self::*> kPathCubes = {{{
    &Self::redCubeSnake,
    &Self::greenCubeSnake,
    &Self::blueCubeSnake,
    &Self::orangeCubeSnake,
    &Self::pinkCubeSnake,
    &Self::yellowCubeSnake,
    &Self::tourquoisCubeSnake,
    &Self::violetCubeSnake,
}}};

}  // namespace

// Rows stand in ascending fromRound, which BandOfRound relies on. From round 12 the first draw
// runs from 1 to 9: 1 to 2 leads to scenarios 1 to 7, 3 to 5 to 8 to 14, and 6 to 9 to 15 to 18,
// so the chances are 2, 3 and 4 in 9.
const std::array<Self::RoundBand, 4>& LevelSnakeGeneratorScript::RoundTable() {
    static const std::array<RoundBand, 4> t = {{
        {2, std::nullopt, 0, {ScenarioRange{0, 0, 1, 7}, std::nullopt, std::nullopt}},
        {4, 3.0f, 2, {ScenarioRange{2, 2, 1, 7}, ScenarioRange{1, 1, 8, 14}, std::nullopt}},
        {8, 2.0f, 3, {ScenarioRange{3, 3, 1, 7}, ScenarioRange{2, 2, 8, 14}, ScenarioRange{1, 1, 15, 18}}},
        {12, 1.5f, 9, {ScenarioRange{1, 2, 1, 7}, ScenarioRange{3, 5, 8, 14}, ScenarioRange{6, 9, 15, 18}}},
    }};
    return t;
}

const Self::RoundBand& LevelSnakeGeneratorScript::BandOfRound(int s) {
    const auto& table = RoundTable();
    const RoundBand* band = &table[0];
    // The last row that fits wins: round 9 passes 2, 4 and 8 and keeps the row of 8. Round 1 fits
    // none and keeps the first row.
    for (const RoundBand& b : table)
        if (s >= b.fromRound) band = &b;
    return *band;
}

const engine::MethodTable<LevelSnakeGeneratorScript>& LevelSnakeGeneratorScript::methods() {
    static const engine::MethodTable<LevelSnakeGeneratorScript> t{
        {"GenerateStart", &Self::GenerateStart},
        {"GenerateCube", &Self::GenerateCube},
        {"GetFirstSzenario", &Self::GetFirstSzenario},
        {"GetNextSzenario", &Self::GetNextSzenario},
    };
    return t;
}

Self::Object LevelSnakeGeneratorScript::*LevelSnakeGeneratorScript::PathCubeField(GameColour c) {
    return kPathCubes[c];
}

void LevelSnakeGeneratorScript::awake() {
    instance.claim(this);
    moveTime = 1.0f;
    cubesSpawndCounter = 0;
    totalRoundsCounter = 1;
    moveCubeAwayTime = kStartSlideTime;
    posX = 0;
    posZ = 0;
    nextNotLeft = false;
    nextNotRight = false;
}

void LevelSnakeGeneratorScript::BindTemplatesNow() {
    if (!templateBinder) return;
    // The binder is moved out and cleared before it runs, so a nested call finds nothing left to
    // bind.
    auto bind = std::move(templateBinder);
    templateBinder = nullptr;
    bind(*this);
}

// ---- the start ---------------------------------------------------------------------------------

void LevelSnakeGeneratorScript::GenerateStart() {
    // Binding comes first because the ground and cube templates used below may not be set until
    // then.
    BindTemplatesNow();
    GetFirstSzenario();

    if (engine::GameObject* ground = groundCubeSnake.get())
        localTestSnakePrefab = Object(&gameObject().world()->instantiate(*ground));
    else
        engine::Log::error("LevelSnakeGeneratorScript: the start ground template is missing");

    // The character stands where its template stands; Snake moves it with the grid movement, so
    // the campaign movement is switched off. The spawner registers it with the controller and the
    // camera, then rebuilds a saved editor character's parts on it.
    SpawnSteps steps;
    steps.switchOffPlayerLevelMovement = true;
    if (!SpawnCharacter(steps)) engine::Log::error("LevelSnakeGeneratorScript: no character for the run");

    // PathStep is called directly, so the start cannot end a round. The counter stands at 30
    // afterwards, and the first GenerateCube brings it to 31 and lays the change ground.
    for (int i = 0; i < kStartCubes; ++i) PathStep();
}

void LevelSnakeGeneratorScript::GetFirstSzenario() {
    const int v = Draw(1, kFirstScenarios);
    if (GameManager* gm = GameManager::instance.get())
        gm->SetSzenarioButtons(v);
    else
        engine::Log::error("LevelSnakeGeneratorScript: no GameManager to show the colour buttons");
    // The scenario is set even without a GameManager, so the path still gets its colours.
    szenario = v;
    currentSzenario = v;
}

// ---- the path ----------------------------------------------------------------------------------

void LevelSnakeGeneratorScript::GenerateCube() {
    PathStep();
    if (cubesSpawndCounter >= kRoundCubes) EndRound();
}

void LevelSnakeGeneratorScript::PathStep() {
    cubesSpawndCounter += 1;
    int d = 0;
    // A left step bars right and leaves 1 to 2 (left, forwards); a right step bars left and leaves
    // 2 to 3. The barred side is never drawn, so the two flags are never set together.
    if (nextNotRight)
        d = Draw(1, 2);
    else if (nextNotLeft)
        d = Draw(2, 3);
    else
        d = Draw(1, 3);
    Move(static_cast<Direction>(d));

    const SnakeScenario& colours = snakeScenario(szenario);
    const int pick = Draw(1, colours.count);
    const GameColour colour = colours.colours[static_cast<size_t>(pick - 1)];

    const float arrivalZ = static_cast<float>(posZ);
    engine::GameObject* cube =
        Lay(this->*kPathCubes[colour], "path cube", static_cast<float>(posX), arrivalZ + kArrivalDistance);
    // The walk and the counter have already moved on, so a missing template leaves a gap in the
    // path but does not change the round's length.
    if (!cube) return;
    localTestSnakePrefab = Object(cube);
    // A cube for z 5 is laid at 25 and slides to 5. The delay grows with the counter: 0.1 s for
    // the first start cube, 3 s for the thirtieth.
    engine::Tween::moveLocalZ(*cube, arrivalZ, moveTime)
        .delay(static_cast<float>(cubesSpawndCounter) * kArrivalDelayPerCube);
}

void LevelSnakeGeneratorScript::Move(Direction d) {
    switch (d) {
        case Direction::Left:
            posX -= 1;
            nextNotRight = true;
            forwardCounter = 0;
            break;
        case Direction::Right:
            posX += 1;
            nextNotLeft = true;
            forwardCounter = 0;
            break;
        case Direction::Forwards:
            posZ += 1;
            forwardCounter += 1;
            // One forward step is not enough to lift the bar. After left to (-1, 0) and forwards
            // to (-1, 1), a right step would put a cube at (0, 1), touching the one at (0, 0); a
            // second forward step leaves a free row between them.
            if (forwardCounter > 1) {
                nextNotLeft = false;
                nextNotRight = false;
            }
            break;
    }
}

void LevelSnakeGeneratorScript::EndRound() {
    // This step counts towards the two forward steps that lift a bar, but not towards the new
    // round's cubes.
    Move(Direction::Forwards);
    cubesSpawndCounter = 0;
    // Raised before GetNextSzenario reads it, so the first change already draws as round 2.
    totalRoundsCounter += 1;
    engine::GameObject* ground =
        Lay(szenarioChangeCube, "scenario-change ground", static_cast<float>(posX), static_cast<float>(posZ));
    if (ground) localTestSnakePrefab = Object(ground);
    GetNextSzenario();
    // The ground gets its scenario only after the draw above; earlier it would receive the one of
    // the round just ended.
    if (auto* change = ground ? ground->getComponent<SzenarioChangeGroundScript>() : nullptr)
        change->szenario = currentSzenario;
}

void LevelSnakeGeneratorScript::GetNextSzenario() {
    const RoundBand& band = BandOfRound(totalRoundsCounter);
    if (band.slideTime) moveCubeAwayTime = *band.slideTime;
    // Rounds 2 and 3 make no first draw: the 0 matches their single 0 to 0 range, which leads to
    // scenarios 1 to 7. In round 4 a 1 leads to 8 to 14 and a 2 to 1 to 7.
    const int first = band.firstDrawTop > 0 ? Draw(1, band.firstDrawTop) : 0;
    const ScenarioRange* range = nullptr;
    for (const std::optional<ScenarioRange>& r : band.ranges)
        if (r && first >= r->drawFrom && first <= r->drawTo) range = &*r;
    const int v = range ? Draw(range->scenarioFrom, range->scenarioTo) : Draw(1, kFirstScenarios);
    szenario = v;
    currentSzenario = v;
}

engine::GameObject* LevelSnakeGeneratorScript::Lay(const Object& tmpl, const char* what, float x, float z) {
    const engine::GameObject* source = tmpl.get();
    if (!source) {
        engine::Log::once(std::string("snake template/") + what,
                          std::string("LevelSnakeGeneratorScript: the ") + what + " template is missing");
        return nullptr;
    }
    const float y = source->transform().position().y;
    return &gameObject().world()->instantiate(*source, {x, y, z}, engine::Quat::identity());
}
