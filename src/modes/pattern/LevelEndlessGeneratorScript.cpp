/*
 * Builds the endless run of pattern boards, one per call of `GenerateLevel`, with `patternNumber`
 * deciding which. The first call places the start board and spawns the character; later ones place
 * step k, where 20 board sizes make a cycle and each cycle is a phase with its own templates and
 * hand-over delay. Boards alternate between two slots, so the previous one is still referenced
 * while the next is set up. Each new board adds its time and cubes to the game manager's totals,
 * and a delayed call named in the size table then starts the jump onto it.
 */
#include "modes/pattern/LevelEndlessGeneratorScript.h"

#include <array>
#include <string>

#include "controller/GameManager.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/PlayerMovementLink.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

engine::Singleton<LevelEndlessGeneratorScript> LevelEndlessGeneratorScript::instance;

namespace {

using Self = LevelEndlessGeneratorScript;
using Object = Self::Object;

// The 20 rows of the cycle, in rising cell count, the narrower board first where two are equal.
const std::array<Self::SizeStep, 20> kSizeSteps = {{
    {PatternGridRow(3, 3), 1, 0, -15, "Pattern3_3Jump", "Get3_3ColorButtons", 'z', 20},
    {PatternGridRow(3, 5), 2, -15, -15, "Pattern3_5Jump", "Get3_5ColorButtons", 'x', 20},
    {PatternGridRow(5, 3), 1, -15, 0, "Pattern5_3Jump", "Get5_3ColorButtons", 'x', 20},
    {PatternGridRow(3, 7), 2, -15, 15, "Pattern3_7Jump", "Get3_7ColorButtons", 'x', 20},
    {PatternGridRow(7, 3), 1, 0, 15, "Pattern7_3Jump", "Get7_3ColorButtons", 'z', -20},
    {PatternGridRow(5, 5), 2, 15, 15, "Pattern5_5Jump", "Get5_5ColorButtons", 'x', -20},
    {PatternGridRow(3, 9), 1, 15, 0, "Pattern3_9Jump", "Get3_9ColorButtons", 'x', -20},
    {PatternGridRow(9, 3), 2, 15, -15, "Pattern9_3Jump", "Get9_3ColorButtons", 'x', -20},
    {PatternGridRow(3, 11), 1, 0, -15, "Pattern3_11Jump", "Get3_11ColorButtons", 'z', 20},
    {PatternGridRow(5, 7), 2, -15, -15, "Pattern5_7Jump", "Get5_7ColorButtons", 'x', 20},
    {PatternGridRow(7, 5), 1, -15, 0, "Pattern7_5_Jump", "Get7_5ColorButtons", 'x', 20},
    {PatternGridRow(5, 9), 2, -15, 0, "Pattern5_9Jump", "Get5_9ColorButtons", 'x', 20},
    {PatternGridRow(9, 5), 1, -15, 15, "Pattern9_5Jump", "Get9_5ColorButtons", 'x', 20},
    {PatternGridRow(7, 7), 2, 0, 15, "Pattern7_7Jump", "Get7_7ColorButtons", 'z', -20},
    {PatternGridRow(5, 11), 1, 15, 15, "Pattern5_11Jump", "Get5_11ColorButtons", 'x', -20},
    {PatternGridRow(7, 9), 2, 15, 0, "Pattern7_9Jump", "Get7_9ColorButtons", 'x', -20},
    {PatternGridRow(9, 7), 1, 15, -15, "Pattern9_7Jump", "Get9_7ColorButtons", 'x', -20},
    {PatternGridRow(7, 11), 2, 0, -15, "Pattern7_11Jump", "Get7_11ColorButtons", 'z', 20},
    {PatternGridRow(9, 9), 1, -15, 0, "Pattern9_9Jump", "Get9_9ColorButtons", 'x', 20},
    {PatternGridRow(9, 11), 2, 15, 0, "Pattern9_11Jump", "Get9_11ColorButtons", 'x', -20},
}};

// The templates of each phase in declaration order, which is the builders' size-table order.
const std::array<std::array<Object Self::*, 20>, 3> kTemplates = {{
    {
        &Self::pattern3_3_3, &Self::pattern3_3_5, &Self::pattern3_3_7, &Self::pattern3_3_9, &Self::pattern3_3_11,
        &Self::pattern3_5_3, &Self::pattern3_5_5, &Self::pattern3_5_7, &Self::pattern3_5_9, &Self::pattern3_5_11,
        &Self::pattern3_7_3, &Self::pattern3_7_5, &Self::pattern3_7_7, &Self::pattern3_7_9, &Self::pattern3_7_11,
        &Self::pattern3_9_3, &Self::pattern3_9_5, &Self::pattern3_9_7, &Self::pattern3_9_9, &Self::pattern3_9_11,
    },
    {
        &Self::pattern4_3_3, &Self::pattern4_3_5, &Self::pattern4_3_7, &Self::pattern4_3_9, &Self::pattern4_3_11,
        &Self::pattern4_5_3, &Self::pattern4_5_5, &Self::pattern4_5_7, &Self::pattern4_5_9, &Self::pattern4_5_11,
        &Self::pattern4_7_3, &Self::pattern4_7_5, &Self::pattern4_7_7, &Self::pattern4_7_9, &Self::pattern4_7_11,
        &Self::pattern4_9_3, &Self::pattern4_9_5, &Self::pattern4_9_7, &Self::pattern4_9_9, &Self::pattern4_9_11,
    },
    {
        &Self::pattern5_3_3, &Self::pattern5_3_5, &Self::pattern5_3_7, &Self::pattern5_3_9, &Self::pattern5_3_11,
        &Self::pattern5_5_3, &Self::pattern5_5_5, &Self::pattern5_5_7, &Self::pattern5_5_9, &Self::pattern5_5_11,
        &Self::pattern5_7_3, &Self::pattern5_7_5, &Self::pattern5_7_7, &Self::pattern5_7_9, &Self::pattern5_7_11,
        &Self::pattern5_9_3, &Self::pattern5_9_5, &Self::pattern5_9_7, &Self::pattern5_9_9, &Self::pattern5_9_11,
    },
}};

// Used at start-up, for ids that `JumpYExtraOf` does not list, and for ids that are not in
// `TestOrder()`.
constexpr float kDefaultJumpYExtra = 0.2f;

}  // namespace

// Steps count from 1, so step 20 reads index 19. The range is tested again after the check so that
// the index stays within the table even if the check lets the program go on; such a step is
// treated as step 1.
const Self::SizeStep& LevelEndlessGeneratorScript::StepOfSize(int g) {
    CUBILOOM_CHECK(g >= 1 && g <= static_cast<int>(kSizeSteps.size()), "a cycle step outside 1 to 20");
    if (g < 1 || g > static_cast<int>(kSizeSteps.size())) g = 1;
    return kSizeSteps[static_cast<size_t>(g - 1)];
}

// Makes two callable names per size, one for the jump and one for the colour buttons, each bound
// to its step number. The names are taken from the table rather than put together from the sizes
// because they are not regular: "Pattern7_5_Jump" has an underscore the others lack. `PlaceStep`
// invokes the jump by this same text.
const engine::GeneratedMethods<LevelEndlessGeneratorScript>& LevelEndlessGeneratorScript::generatedMethods() {
    static const engine::GeneratedMethods<LevelEndlessGeneratorScript> t = [] {
        engine::GeneratedMethods<LevelEndlessGeneratorScript> rows;
        for (int g = 1; g <= static_cast<int>(kSizeSteps.size()); ++g) {
            const SizeStep& step = kSizeSteps[static_cast<size_t>(g - 1)];
            // `g` is captured by value; the handlers outlive the loop, and each must keep its own
            // step.
            rows.push_back({std::string(step.jump), [g](Self& s) { s.HandOverJump(g); }});
            rows.push_back({std::string(step.colourButtons), [g](Self& s) { s.ColourButtons(g); }});
        }
        return rows;
    }();
    return t;
}

// Holds only the names that do not depend on a board size; those that do come from
// `generatedMethods`.
const engine::MethodTable<LevelEndlessGeneratorScript>& LevelEndlessGeneratorScript::methods() {
    static const engine::MethodTable<LevelEndlessGeneratorScript> t{
        {"GenerateLevel", &Self::GenerateLevel},
        {"CreateNextEndlessLevel", &Self::CreateNextEndlessLevel},
        {"SwitchPlayerMovementOff", &Self::SwitchPlayerMovementOff},
        {"EnableCollider", &Self::EnableCollider},
        {"EndlessJumpBackToStartReset", &Self::EndlessJumpBackToStartReset},
    };
    return t;
}

void LevelEndlessGeneratorScript::awake() {
    instance.claim(this);
    // Zero is what makes the first `GenerateLevel` place the start board instead of a step.
    patternNumber = 0;
    playerInstantiated = false;
    playerJumpYExtra = kDefaultJumpYExtra;
    jumpDuration = 2.0f;
    // Waiting times before the jump for phases 1, 2 and 3, shorter from phase to phase.
    patternChangeDuration = 0.5f;
    patternChangeDuration2 = 0.4f;
    patternChangeDuration3 = 0.3f;
}

// ---- boards ----------------------------------------------------------------------------------

Object LevelEndlessGeneratorScript::*LevelEndlessGeneratorScript::TemplateField(int phase, int gridRow) {
    // Phases count from 1 here but grid rows from 0, and anything outside gives a null member
    // pointer, which a caller must test before using it.
    if (phase < 1 || phase > 3 || gridRow < 0 || gridRow >= 20) return nullptr;
    return kTemplates[static_cast<size_t>(phase - 1)][static_cast<size_t>(gridRow)];
}

Object LevelEndlessGeneratorScript::TemplateOfStep(int k) const {
    if (k < 1 || k > kSteps) return {};
    // Counts phases from 0, unlike `PlaceStep`, as it indexes the table directly. Step 42 gives
    // phase 2 and g 2, the 3 by 5 board, and so `pattern5_3_5`.
    const int phase = (k - 1) / 20;
    const int g = (k - 1) % 20 + 1;
    return this->*kTemplates[static_cast<size_t>(phase)][static_cast<size_t>(StepOfSize(g).gridRow)];
}

// Any slot number other than 1 means the second slot.
engine::GameObject* LevelEndlessGeneratorScript::BoardInSlot(int slot) const {
    return (slot == 1 ? localTestEndlessPrefab : localTestEndlessPrefab2).get();
}

// Null both when the slot is empty and when its board has no grid of that size.
PatternGridScript* LevelEndlessGeneratorScript::GridInSlot(int slot, int gridRow) const {
    const engine::GameObject* board = BoardInSlot(slot);
    return board ? FindPatternGrid(*board, gridRow) : nullptr;
}

void LevelEndlessGeneratorScript::BindTemplatesNow() {
    if (!templateBinder) return;
    // The binder is taken out and the field cleared before it runs, so it runs once even if it
    // leads back here. The explicit null is needed because a moved-from callable may still test as
    // set.
    auto bind = std::move(templateBinder);
    templateBinder = nullptr;
    bind(*this);
}

void LevelEndlessGeneratorScript::GenerateLevel() {
    // Has to come before any template field is read, since the binder may be what fills them.
    BindTemplatesNow();
    if (patternNumber <= 0) {
        PlaceStart();
        return;
    }
    // Past the last step the count returns to 1, not 0, so the run repeats its steps without
    // placing the start board or spawning again.
    if (patternNumber >= kSteps + 1) patternNumber = 1;
    PlaceStep(patternNumber);
}

void LevelEndlessGeneratorScript::CreateNextEndlessLevel() { GenerateLevel(); }

// Expects the new board in its slot already, as it looks the grid up there. Unused time carries
// over: with a total of 30, a timer at 22 and a new board worth 15, the new total is 15 + 30 - 22
// = 23. False means that neither the time nor the round was touched, and callers stop there.
bool LevelEndlessGeneratorScript::HandBoardToController(int g) {
    const SizeStep& step = StepOfSize(g);
    GameManager* gm = GameManager::instance.get();
    PatternGridScript* grid = GridInSlot(step.slot, step.gridRow);
    if (!gm || !grid) {
        const std::string missing =
            gm ? std::string(kPatternGridSizes[static_cast<size_t>(step.gridRow)].className) + " on the new board"
               : std::string("GameManager");
        engine::Log::error("LevelEndlessGeneratorScript: there is no " + missing + "; the board is not handed over");
        return false;
    }
    // Left over on the previous board (its timer stopped when it was cleared) plus the new board's.
    gm->totalTimeOfPattern = (grid->timeForPattern + gm->totalTimeOfPattern) - gm->patternTimer;
    gm->PrepareNextPatternRound();
    ColourButtons(g);
    return true;
}

void LevelEndlessGeneratorScript::PlaceStart() {
    // Set before the template is looked up, so even a failed start leaves the count at 1 and the
    // next call goes on to a step.
    patternNumber = 1;
    engine::GameObject* tmpl = pattern3_3_3First.get();
    if (!tmpl) {
        engine::Log::error("LevelEndlessGeneratorScript: the start board template is missing");
        return;
    }
    engine::GameObject& board = gameObject().world()->instantiate(*tmpl);
    // Slot 1, the slot that step 1 names in the size table and that the hand-over searches.
    localTestEndlessPrefab = Object(&board);
    // Success means the grid was found in slot 1, so `grid` below is not null.
    if (!HandBoardToController(1)) return;
    PatternGridScript* grid = GridInSlot(1, StepOfSize(1).gridRow);
    // The flag is set by the set-up callback in `SpawnAt`, and keeps a second character from being
    // made.
    if (!playerInstantiated) SpawnAt(grid->startPositionOfPlayer);
    if (GameManager* gm = GameManager::instance.get()) gm->cubeNumberTillWin += grid->cubeNumber;
}

void LevelEndlessGeneratorScript::PlaceStep(int k) {
    // Step 41 gives phase 3 and g 1: the 3 by 3 board again, from the third set of templates.
    const int phase = (k - 1) / 20 + 1;
    const int g = (k - 1) % 20 + 1;
    const SizeStep& step = StepOfSize(g);
    engine::GameObject* tmpl = TemplateOfStep(k).get();
    if (!tmpl) {
        engine::Log::error("LevelEndlessGeneratorScript: the template of step " + std::to_string(k) + " is missing");
        return;
    }
    engine::GameObject& board = gameObject().world()->instantiate(*tmpl);
    // The board that held this slot two steps ago is gone already (the hand-over's clean-up).
    (step.slot == 1 ? localTestEndlessPrefab : localTestEndlessPrefab2) = Object(&board);
    // The row's offsets are added to the template's own position, while the height is always set
    // to 0. Step 2, for example, lies 15 back on both x and z from where its template stands.
    const engine::Vec3 at = board.transform().position();
    board.transform().setPosition({at.x + step.dx, 0.0f, at.z + step.dz});

    // Without a hand-over no jump is scheduled and no cubes are counted, though the new board
    // stays in its slot.
    if (!HandBoardToController(g)) return;
    float delay = phase == 1 ? patternChangeDuration : phase == 2 ? patternChangeDuration2 : patternChangeDuration3;
    // Steps 22 and 42 are both the second board of their phase, the 3 by 5 one, and take a fixed
    // delay instead of the phase's.
    if (k == 22 || k == 42) delay = kFixedHandOverDelay;
    // The name leads through `generatedMethods` to `HandOverJump` with this g; step 22 invokes
    // "Pattern3_5Jump".
    invoke(step.jump, delay);
    if (GameManager* gm = GameManager::instance.get())
        gm->cubeNumberTillWin += GridInSlot(step.slot, step.gridRow)->cubeNumber;
}

// ---- the character ---------------------------------------------------------------------------

float LevelEndlessGeneratorScript::JumpYExtraOf(int id) {
    // Ids 100 to 109 share one value; the others are listed singly, and id 9 is the only one with
    // a negative value.
    if (id >= 100 && id <= 109) return 0.25f;
    switch (id) {
        case 13: return 0.2f;
        case 12002:
        case 12001:
        case 11002:
        case 11001: return 0.3f;
        case 10: return 0.31f;
        case 9: return -0.08f;
        case 8: return 0.3f;
        case 7: return 0.65f;
        case 6: return 0.3f;
        case 5: return 0.25f;
        case 4004:
        case 4003:
        case 4002:
        case 4001: return 0.35f;
        case 3: return 0.3f;
        case 2: return 0.25f;
        default: return kDefaultJumpYExtra;
    }
}

// Besides returning the chosen template, this updates `playerJumpYExtra` to match the stored
// character id.
engine::GameObject* LevelEndlessGeneratorScript::GetPlayer() {
    engine::GameObject* chosen = CharacterSpawnerOn::GetPlayer();
    // The stored id is read afresh, as the choice itself does.
    const int id = ReadCharacterId();
    // Reset first, so that an id missing from `TestOrder()` gets the default and not the previous
    // character's value.
    playerJumpYExtra = kDefaultJumpYExtra;
    for (const CharacterFields::Kind* kind : TestOrder())
        if (kind->id == id) playerJumpYExtra = JumpYExtraOf(kind->id);
    return chosen;
}

void LevelEndlessGeneratorScript::SpawnAt(engine::Vec3 at) {
    // Called for its effect as well as its answer: it also sets `playerJumpYExtra` for the
    // character about to be spawned.
    if (!GetPlayer()) {
        engine::Log::error("LevelEndlessGeneratorScript: the selected character's template is missing");
        return;
    }
    SpawnSteps steps;
    steps.position = at;
    steps.rotation = engine::Quat::euler(-90, 90, 0);
    // Both movement components start switched off, so the character stands still on the start
    // board after spawning.
    steps.switchOffPlayerMovement = true;
    steps.switchOffPlayerLevelMovement = true;
    steps.registerWithCamera = false;
    steps.ownSetUp = [this](engine::GameObject& character) {
        // Set from inside the spawn, on the new character, so it stays false when the spawn never
        // gets that far. A character without a movement component still counts as spawned; the
        // lack is only logged.
        playerInstantiated = true;
        if (!character.getComponent<PlayerMovementLink>())
            engine::Log::error("LevelEndlessGeneratorScript: the character '" + character.name() +
                               "' has no PlayerMovement");
    };
    SpawnCharacter(steps);
}

void LevelEndlessGeneratorScript::SwitchPlayerMovementOff() {
    // Looked up at the time of the call, because this can run by name after a delay, when the
    // character may be gone.
    engine::GameObject* character = localPlayer.get();
    auto* movement = character ? character->getComponent<PlayerMovementLink>() : nullptr;
    if (!movement) {
        engine::Log::error("LevelEndlessGeneratorScript: SwitchPlayerMovementOff finds no character movement");
        return;
    }
    movement->setEnabled(false);
}
