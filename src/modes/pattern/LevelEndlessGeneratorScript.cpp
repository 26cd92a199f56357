#include "modes/pattern/LevelEndlessGeneratorScript.h"

#include <array>
#include <string>

#include "controller/GameManager.h"
#include "characters/SaveEditorSlot.h"
#include "characters/SlotRebuild.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

engine::Singleton<LevelEndlessGeneratorScript> LevelEndlessGeneratorScript::instance;

namespace {

using Self = LevelEndlessGeneratorScript;
using Object = Self::Object;

// The 20 rows of the cycle, in rising cell count, the narrower board first where two are equal.
const std::array<Self::SizeStep, 20> kSizeSteps = {{
    {PatternGridRow(3, 3), 1, 0, -15, "Pattern3_3Jump", 'z', 20},
    {PatternGridRow(3, 5), 2, -15, -15, "Pattern3_5Jump", 'x', 20},
    {PatternGridRow(5, 3), 1, -15, 0, "Pattern5_3Jump", 'x', 20},
    {PatternGridRow(3, 7), 2, -15, 15, "Pattern3_7Jump", 'x', 20},
    {PatternGridRow(7, 3), 1, 0, 15, "Pattern7_3Jump", 'z', -20},
    {PatternGridRow(5, 5), 2, 15, 15, "Pattern5_5Jump", 'x', -20},
    {PatternGridRow(3, 9), 1, 15, 0, "Pattern3_9Jump", 'x', -20},
    {PatternGridRow(9, 3), 2, 15, -15, "Pattern9_3Jump", 'x', -20},
    {PatternGridRow(3, 11), 1, 0, -15, "Pattern3_11Jump", 'z', 20},
    {PatternGridRow(5, 7), 2, -15, -15, "Pattern5_7Jump", 'x', 20},
    {PatternGridRow(7, 5), 1, -15, 0, "Pattern7_5_Jump", 'x', 20},
    {PatternGridRow(5, 9), 2, -15, 0, "Pattern5_9Jump", 'x', 20},
    {PatternGridRow(9, 5), 1, -15, 15, "Pattern9_5Jump", 'x', 20},
    {PatternGridRow(7, 7), 2, 0, 15, "Pattern7_7Jump", 'z', -20},
    {PatternGridRow(5, 11), 1, 15, 15, "Pattern5_11Jump", 'x', -20},
    {PatternGridRow(7, 9), 2, 15, 0, "Pattern7_9Jump", 'x', -20},
    {PatternGridRow(9, 7), 1, 15, -15, "Pattern9_7Jump", 'x', -20},
    {PatternGridRow(7, 11), 2, 0, -15, "Pattern7_11Jump", 'z', 20},
    {PatternGridRow(9, 9), 1, -15, 0, "Pattern9_9Jump", 'x', 20},
    {PatternGridRow(9, 11), 2, 15, 0, "Pattern9_11Jump", 'x', -20},
}};

// The templates of each phase in declaration order, which is the builders' size-table order.
#define CUBILOOM_PATTERN_MEMBER(P, N, M) &Self::pattern##P##_##N##_##M,
#define CUBILOOM_PATTERN_MEMBER3(N, M) CUBILOOM_PATTERN_MEMBER(3, N, M)
#define CUBILOOM_PATTERN_MEMBER4(N, M) CUBILOOM_PATTERN_MEMBER(4, N, M)
#define CUBILOOM_PATTERN_MEMBER5(N, M) CUBILOOM_PATTERN_MEMBER(5, N, M)
const std::array<std::array<Object Self::*, 20>, 3> kTemplates = {{
    {CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_MEMBER3)},
    {CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_MEMBER4)},
    {CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_MEMBER5)},
}};
#undef CUBILOOM_PATTERN_MEMBER3
#undef CUBILOOM_PATTERN_MEMBER4
#undef CUBILOOM_PATTERN_MEMBER5
#undef CUBILOOM_PATTERN_MEMBER

// The colour-button hand-over of each row of the cycle.
const std::array<void (Self::*)(), 20> kColourButtons = {
    &Self::Get3_3ColorButtons,  &Self::Get3_5ColorButtons,  &Self::Get5_3ColorButtons,
    &Self::Get3_7ColorButtons,  &Self::Get7_3ColorButtons,  &Self::Get5_5ColorButtons,
    &Self::Get3_9ColorButtons,  &Self::Get9_3ColorButtons,  &Self::Get3_11ColorButtons,
    &Self::Get5_7ColorButtons,  &Self::Get7_5ColorButtons,  &Self::Get5_9ColorButtons,
    &Self::Get9_5ColorButtons,  &Self::Get7_7ColorButtons,  &Self::Get5_11ColorButtons,
    &Self::Get7_9ColorButtons,  &Self::Get9_7ColorButtons,  &Self::Get7_11ColorButtons,
    &Self::Get9_9ColorButtons,  &Self::Get9_11ColorButtons,
};

constexpr float kDefaultJumpYExtra = 0.2f;

}  // namespace

const Self::SizeStep& LevelEndlessGeneratorScript::StepOfSize(int g) {
    if (g < 1 || g > static_cast<int>(kSizeSteps.size())) g = 1;
    return kSizeSteps[static_cast<size_t>(g - 1)];
}

const engine::MethodTable<LevelEndlessGeneratorScript>& LevelEndlessGeneratorScript::methods() {
    static const engine::MethodTable<LevelEndlessGeneratorScript> t{
        {"GenerateLevel", &Self::GenerateLevel},
        {"CreateNextEndlessLevel", &Self::CreateNextEndlessLevel},
        {"SwitchPlayerMovementOff", &Self::SwitchPlayerMovementOff},
        {"Pattern3_3Jump", &Self::Pattern3_3Jump},
        {"Pattern3_5Jump", &Self::Pattern3_5Jump},
        {"Pattern5_3Jump", &Self::Pattern5_3Jump},
        {"Pattern3_7Jump", &Self::Pattern3_7Jump},
        {"Pattern7_3Jump", &Self::Pattern7_3Jump},
        {"Pattern5_5Jump", &Self::Pattern5_5Jump},
        {"Pattern3_9Jump", &Self::Pattern3_9Jump},
        {"Pattern9_3Jump", &Self::Pattern9_3Jump},
        {"Pattern3_11Jump", &Self::Pattern3_11Jump},
        {"Pattern5_7Jump", &Self::Pattern5_7Jump},
        {"Pattern7_5_Jump", &Self::Pattern7_5_Jump},
        {"Pattern5_9Jump", &Self::Pattern5_9Jump},
        {"Pattern9_5Jump", &Self::Pattern9_5Jump},
        {"Pattern7_7Jump", &Self::Pattern7_7Jump},
        {"Pattern5_11Jump", &Self::Pattern5_11Jump},
        {"Pattern7_9Jump", &Self::Pattern7_9Jump},
        {"Pattern9_7Jump", &Self::Pattern9_7Jump},
        {"Pattern7_11Jump", &Self::Pattern7_11Jump},
        {"Pattern9_9Jump", &Self::Pattern9_9Jump},
        {"Pattern9_11Jump", &Self::Pattern9_11Jump},
        {"EnableCollider", &Self::EnableCollider},
        {"EndlessJumpBackToStartReset", &Self::EndlessJumpBackToStartReset},
        {"Get3_3ColorButtons", &Self::Get3_3ColorButtons},
        {"Get3_5ColorButtons", &Self::Get3_5ColorButtons},
        {"Get5_3ColorButtons", &Self::Get5_3ColorButtons},
        {"Get3_7ColorButtons", &Self::Get3_7ColorButtons},
        {"Get7_3ColorButtons", &Self::Get7_3ColorButtons},
        {"Get5_5ColorButtons", &Self::Get5_5ColorButtons},
        {"Get3_9ColorButtons", &Self::Get3_9ColorButtons},
        {"Get9_3ColorButtons", &Self::Get9_3ColorButtons},
        {"Get3_11ColorButtons", &Self::Get3_11ColorButtons},
        {"Get5_7ColorButtons", &Self::Get5_7ColorButtons},
        {"Get7_5ColorButtons", &Self::Get7_5ColorButtons},
        {"Get5_9ColorButtons", &Self::Get5_9ColorButtons},
        {"Get9_5ColorButtons", &Self::Get9_5ColorButtons},
        {"Get7_7ColorButtons", &Self::Get7_7ColorButtons},
        {"Get5_11ColorButtons", &Self::Get5_11ColorButtons},
        {"Get7_9ColorButtons", &Self::Get7_9ColorButtons},
        {"Get9_7ColorButtons", &Self::Get9_7ColorButtons},
        {"Get7_11ColorButtons", &Self::Get7_11ColorButtons},
        {"Get9_9ColorButtons", &Self::Get9_9ColorButtons},
        {"Get9_11ColorButtons", &Self::Get9_11ColorButtons},
        {"LoadSlot01_Cylinder_Player100", &Self::LoadSlot01_Cylinder_Player100},
        {"LoadSlot02_Player101", &Self::LoadSlot02_Player101},
        {"LoadSlot03_Player102", &Self::LoadSlot03_Player102},
        {"LoadSlot04_Player103", &Self::LoadSlot04_Player103},
        {"LoadSlot05_Player104", &Self::LoadSlot05_Player104},
        {"LoadSlot06_Player105", &Self::LoadSlot06_Player105},
        {"LoadSlot07_Player106", &Self::LoadSlot07_Player106},
        {"LoadSlot08_Player107", &Self::LoadSlot08_Player107},
        {"LoadSlot09_Player108", &Self::LoadSlot09_Player108},
        {"LoadSlot10_Player109", &Self::LoadSlot10_Player109},
    };
    return t;
}

void LevelEndlessGeneratorScript::awake() {
    instance.claim(this);
    patternNumber = 0;
    playerInstantiated = false;
    playerJumpYExtra = kDefaultJumpYExtra;
    jumpDuration = 2.0f;
    patternChangeDuration = 0.5f;
    patternChangeDuration2 = 0.4f;
    patternChangeDuration3 = 0.3f;
}

// ---- boards ----------------------------------------------------------------------------------

Object LevelEndlessGeneratorScript::*LevelEndlessGeneratorScript::TemplateField(int phase, int gridRow) {
    if (phase < 1 || phase > 3 || gridRow < 0 || gridRow >= 20) return nullptr;
    return kTemplates[static_cast<size_t>(phase - 1)][static_cast<size_t>(gridRow)];
}

Object LevelEndlessGeneratorScript::TemplateOfStep(int k) const {
    if (k < 1 || k > kSteps) return {};
    const int phase = (k - 1) / 20;
    const int g = (k - 1) % 20 + 1;
    return this->*kTemplates[static_cast<size_t>(phase)][static_cast<size_t>(StepOfSize(g).gridRow)];
}

engine::GameObject* LevelEndlessGeneratorScript::BoardInSlot(int slot) const {
    return (slot == 1 ? localTestEndlessPrefab : localTestEndlessPrefab2).get();
}

PatternGridScript* LevelEndlessGeneratorScript::GridInSlot(int slot, int gridRow) const {
    const engine::GameObject* board = BoardInSlot(slot);
    return board ? FindPatternGrid(*board, gridRow) : nullptr;
}

void LevelEndlessGeneratorScript::BindTemplatesNow() {
    if (!templateBinder) return;
    auto bind = std::move(templateBinder);
    templateBinder = nullptr;
    bind(*this);
}

void LevelEndlessGeneratorScript::GenerateLevel() {
    BindTemplatesNow();
    if (patternNumber <= 0) {
        PlaceStart();
        return;
    }
    if (patternNumber >= kSteps + 1) patternNumber = 1;
    PlaceStep(patternNumber);
}

void LevelEndlessGeneratorScript::CreateNextEndlessLevel() { GenerateLevel(); }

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
    (this->*kColourButtons[static_cast<size_t>(g - 1)])();
    return true;
}

void LevelEndlessGeneratorScript::PlaceStart() {
    patternNumber = 1;
    engine::GameObject* tmpl = pattern3_3_3First.get();
    if (!tmpl) {
        engine::Log::error("LevelEndlessGeneratorScript: the start board template is missing");
        return;
    }
    engine::GameObject& board = gameObject().world()->instantiate(*tmpl);
    localTestEndlessPrefab = Object(&board);
    if (!HandBoardToController(1)) return;
    PatternGridScript* grid = GridInSlot(1, StepOfSize(1).gridRow);
    if (!playerInstantiated) SpawnCharacter(grid->startPositionOfPlayer);
    if (GameManager* gm = GameManager::instance.get()) gm->cubeNumberTillWin += grid->cubeNumber;
}

void LevelEndlessGeneratorScript::PlaceStep(int k) {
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
    const engine::Vec3 at = board.transform().position();
    board.transform().setPosition({at.x + step.dx, 0.0f, at.z + step.dz});

    if (!HandBoardToController(g)) return;
    float delay = phase == 1 ? patternChangeDuration : phase == 2 ? patternChangeDuration2 : patternChangeDuration3;
    if (k == 22 || k == 42) delay = kFixedHandOverDelay;
    invoke(step.jump, delay);
    if (GameManager* gm = GameManager::instance.get())
        gm->cubeNumberTillWin += GridInSlot(step.slot, step.gridRow)->cubeNumber;
}

// ---- the character ---------------------------------------------------------------------------

float LevelEndlessGeneratorScript::JumpYExtraOf(int id) {
    if (id >= 100 && id <= 109) return 0.25f;
    switch (id) {
        case 13: return 0.2f;
        case 12002: case 12001: case 11002: case 11001: return 0.3f;
        case 10: return 0.31f;
        case 9: return -0.08f;
        case 8: return 0.3f;
        case 7: return 0.65f;
        case 6: return 0.3f;
        case 5: return 0.25f;
        case 4004: case 4003: case 4002: case 4001: return 0.35f;
        case 3: return 0.3f;
        case 2: return 0.25f;
        default: return kDefaultJumpYExtra;
    }
}

Object LevelEndlessGeneratorScript::GetPlayer() {
    // The stored id is read afresh for each test, as every builder's choice does.
    for (const CharacterFields::Kind* kind : TestOrder()) {
        if (engine::Settings::GetInt(kCharacterIdKey) == kind->id) {
            playerJumpYExtra = JumpYExtraOf(kind->id);
            return this->*(kind->member);
        }
    }
    playerJumpYExtra = kDefaultJumpYExtra;
    return player001;
}

void LevelEndlessGeneratorScript::SpawnCharacter(engine::Vec3 at) {
    engine::GameObject* tmpl = GetPlayer().get();
    if (!tmpl) {
        engine::Log::error("LevelEndlessGeneratorScript: the selected character's template is missing");
        return;
    }
    engine::GameObject& character = gameObject().world()->instantiate(*tmpl, at, engine::Quat::euler(-90, 90, 0));
    localPlayer = Object(&character);
    playerInstantiated = true;
    if (auto* level = character.getComponent<PlayerLevelMovement>()) level->setEnabled(false);
    if (auto* movement = character.getComponent<PlayerMovement>())
        movement->setEnabled(false);
    else
        engine::Log::error("LevelEndlessGeneratorScript: the character '" + character.name() + "' has no PlayerMovement");
    if (GameManager* gm = GameManager::instance.get()) gm->GetPlayerInformation();

    // An editor character gets the parts saved in its slot: the first slot whose body is the
    // very template the choice gives.
    for (int slot = 1; slot <= kEditorSlots; ++slot) {
        const Object chosen = GetPlayer();
        if (!chosen || chosen != this->*SlotBody(slot)) continue;
        switch (slot) {
            case 1: LoadSlot01_Cylinder_Player100(); break;
            case 2: LoadSlot02_Player101(); break;
            case 3: LoadSlot03_Player102(); break;
            case 4: LoadSlot04_Player103(); break;
            case 5: LoadSlot05_Player104(); break;
            case 6: LoadSlot06_Player105(); break;
            case 7: LoadSlot07_Player106(); break;
            case 8: LoadSlot08_Player107(); break;
            case 9: LoadSlot09_Player108(); break;
            default: LoadSlot10_Player109(); break;
        }
        break;
    }
}

template <class Record>
void LevelEndlessGeneratorScript::AddSavedParts(const std::optional<Record>& record) {
    if (!record) return;
    engine::GameObject* body = localPlayer.get();
    if (!body) {
        engine::Log::error("LevelEndlessGeneratorScript: no character for the parts of editor slot " +
                           std::to_string(Record::kSlot));
        return;
    }
    SlotRebuild::AddParts(*gameObject().world(), *record, *body, *this, SlotRebuild::Colliders::SwitchOff);
}

void Self::LoadSlot01_Cylinder_Player100() { AddSavedParts(SaveEditorSlot1::LoadEditorSlot01Stuff()); }
void Self::LoadSlot02_Player101() { AddSavedParts(SaveEditorSlot2::LoadEditorSlot02Stuff()); }
void Self::LoadSlot03_Player102() { AddSavedParts(SaveEditorSlot3::LoadEditorSlot03Stuff()); }
void Self::LoadSlot04_Player103() { AddSavedParts(SaveEditorSlot4::LoadEditorSlot04Stuff()); }
void Self::LoadSlot05_Player104() { AddSavedParts(SaveEditorSlot5::LoadEditorSlot05Stuff()); }
void Self::LoadSlot06_Player105() { AddSavedParts(SaveEditorSlot6::LoadEditorSlot06Stuff()); }
void Self::LoadSlot07_Player106() { AddSavedParts(SaveEditorSlot7::LoadEditorSlot07Stuff()); }
void Self::LoadSlot08_Player107() { AddSavedParts(SaveEditorSlot8::LoadEditorSlot08Stuff()); }
void Self::LoadSlot09_Player108() { AddSavedParts(SaveEditorSlot9::LoadEditorSlot09Stuff()); }
void Self::LoadSlot10_Player109() { AddSavedParts(SaveEditorSlot10::LoadEditorSlot10Stuff()); }

void LevelEndlessGeneratorScript::SwitchPlayerMovementOff() {
    engine::GameObject* character = localPlayer.get();
    auto* movement = character ? character->getComponent<PlayerMovement>() : nullptr;
    if (!movement) {
        engine::Log::error("LevelEndlessGeneratorScript: SwitchPlayerMovementOff finds no character movement");
        return;
    }
    movement->setEnabled(false);
}

