#pragma once
// The Pattern sequence: places the boards of a Pattern run one after another. First a start
// board, then a cycle of 60 steps that runs three times (three phases) through the 20 board
// sizes, the boards going alternately into two slots so that the board being left and the new one
// exist side by side while the character jumps across. For every board it carries the time left
// over into the new board's budget (at most 200 s), has the controller prepare the round, hands
// over the board's colour flags and cube count, and schedules the jump that takes the character
// across; with the start board it spawns the selected character.
//
// Its methods are spread over three files: LevelEndlessGeneratorScript.cpp (wake, the start, the
// steps, the character), PatternHandOver.cpp (the jump steps and their follow-ups) and
// PatternColourButtons.cpp (the colour-button hand-overs).
#include <functional>
#include <optional>
#include <string_view>

#include "characters/CharacterFields.h"
#include "characters/PartCatalogue.h"
#include "controller/PatternSequenceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class PatternGridScript;

// The board sizes in the order their templates are declared: by columns, then rows.
#define CUBILOOM_PATTERN_BOARD_SIZES(X) \
    X(3, 3) X(3, 5) X(3, 7) X(3, 9) X(3, 11) X(5, 3) X(5, 5) X(5, 7) X(5, 9) X(5, 11) \
    X(7, 3) X(7, 5) X(7, 7) X(7, 9) X(7, 11) X(9, 3) X(9, 5) X(9, 7) X(9, 9) X(9, 11)

// The character spawner's fields come from the shared field sets: the 28 character templates
// (`player001` ... `player109`) and the 86 part templates (`eyes01GO` ... `eyes06GO`).
class LevelEndlessGeneratorScript : public engine::Behaviour<LevelEndlessGeneratorScript, PatternSequenceLink>,
                                    public CharacterFields,
                                    public PartCatalogue {
public:
    using Object = engine::Ref<engine::GameObject>;

    static const engine::MethodTable<LevelEndlessGeneratorScript>& methods();
    static engine::Singleton<LevelEndlessGeneratorScript> instance;

    // One step of the 20-step cycle (g = (k - 1) mod 20 + 1 of step k): the board size, the slot
    // the board goes into, its placement offset, its jump step and where the old board goes.
    struct SizeStep {
        int gridRow;           // row of the builders' size table
        int slot;              // 1 or 2
        float dx, dz;
        std::string_view jump;
        char oldAxis;          // 'x' or 'z'
        float oldTarget;
    };
    // g = 1 to 20.
    static const SizeStep& StepOfSize(int g);
    static constexpr int kSteps = 60;
    static constexpr float kTimeCap = 200.0f;
    static constexpr float kOldBoardMoveTime = 1.8f;
    static constexpr float kShieldTime = 4.0f;
    static constexpr float kFixedHandOverDelay = 0.5f;  // steps 22 and 42

    // ---- templates (set in the scene) --------------------------------------------------------
    Object pattern3_3_3First;
#define CUBILOOM_PATTERN_FIELD(P, N, M) Object pattern##P##_##N##_##M;
#define CUBILOOM_PATTERN_FIELD3(N, M) CUBILOOM_PATTERN_FIELD(3, N, M)
#define CUBILOOM_PATTERN_FIELD4(N, M) CUBILOOM_PATTERN_FIELD(4, N, M)
#define CUBILOOM_PATTERN_FIELD5(N, M) CUBILOOM_PATTERN_FIELD(5, N, M)
    CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_FIELD3)
    CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_FIELD4)
    CUBILOOM_PATTERN_BOARD_SIZES(CUBILOOM_PATTERN_FIELD5)
#undef CUBILOOM_PATTERN_FIELD3
#undef CUBILOOM_PATTERN_FIELD4
#undef CUBILOOM_PATTERN_FIELD5
#undef CUBILOOM_PATTERN_FIELD

    // ---- state -------------------------------------------------------------------------------
    Object localTestEndlessPrefab;   // slot 1: the start board and the odd steps
    Object localTestEndlessPrefab2;  // slot 2: the even steps
    Object localPlayer;
    float jumpDuration = 0;
    float patternChangeDuration = 0;
    float patternChangeDuration2 = 0;
    float patternChangeDuration3 = 0;
    float playerJumpYExtra = 0;
    int patternNumber = 0;
    bool playerInstantiated = false;

    // Sets the template fields when the scene asked to have them set on first use (the boards
    // and the characters' models are costly to build, and most loads of the scene play no
    // Pattern run); every other call does nothing. GenerateLevel calls it.
    std::function<void(LevelEndlessGeneratorScript&)> templateBinder;
    void BindTemplatesNow();

    void awake() override;

    // ---- the controller's calls (PatternSequenceLink) ------------------------------------------
    void GenerateLevel() override;
    void CreateNextEndlessLevel() override;
    void SwitchPlayerMovementOff() override;
    int PatternNumber() const override { return patternNumber; }
    void SetPatternNumber(int n) override { patternNumber = n; }

    // The selected character's template; sets `playerJumpYExtra` for it.
    Object GetPlayer();
    // The landing height added for a character id.
    static float JumpYExtraOf(int characterId);

    // The saved-character loaders: the parts saved in one editor slot, added to `localPlayer`
    // with their colliders switched off; nothing when the slot has no record.
    void LoadSlot01_Cylinder_Player100();
    void LoadSlot02_Player101();
    void LoadSlot03_Player102();
    void LoadSlot04_Player103();
    void LoadSlot05_Player104();
    void LoadSlot06_Player105();
    void LoadSlot07_Player106();
    void LoadSlot08_Player107();
    void LoadSlot09_Player108();
    void LoadSlot10_Player109();
    float GetPlayerJumpYExtra() const { return playerJumpYExtra; }

    // The template field of phase 1 to 3 and size-table row `gridRow` (what the scene sets).
    static Object LevelEndlessGeneratorScript::*TemplateField(int phase, int gridRow);
    // The template of step k (1 to 60).
    Object TemplateOfStep(int k) const;
    // The board in slot 1 or 2.
    engine::GameObject* BoardInSlot(int slot) const;
    // The builder of size-table row `gridRow` on the board in `slot`, if there is one.
    PatternGridScript* GridInSlot(int slot, int gridRow) const;

    // ---- hand-over jumps (PatternHandOver.cpp) -------------------------------------------------
    void Pattern3_3Jump();
    void Pattern3_5Jump();
    void Pattern5_3Jump();
    void Pattern3_7Jump();
    void Pattern7_3Jump();
    void Pattern5_5Jump();
    void Pattern3_9Jump();
    void Pattern9_3Jump();
    void Pattern3_11Jump();
    void Pattern5_7Jump();
    void Pattern7_5_Jump();
    void Pattern5_9Jump();
    void Pattern9_5Jump();
    void Pattern7_7Jump();
    void Pattern5_11Jump();
    void Pattern7_9Jump();
    void Pattern9_7Jump();
    void Pattern7_11Jump();
    void Pattern9_9Jump();
    void Pattern9_11Jump();
    void EnableCollider();
    void EndlessJumpBackToStartReset();

    // ---- colour-button hand-overs (PatternColourButtons.cpp) -----------------------------------
    void Get3_3ColorButtons();
    void Get3_5ColorButtons();
    void Get5_3ColorButtons();
    void Get3_7ColorButtons();
    void Get7_3ColorButtons();
    void Get5_5ColorButtons();
    void Get3_9ColorButtons();
    void Get9_3ColorButtons();
    void Get3_11ColorButtons();
    void Get5_7ColorButtons();
    void Get7_5ColorButtons();
    void Get5_9ColorButtons();
    void Get9_5ColorButtons();
    void Get7_7ColorButtons();
    void Get5_11ColorButtons();
    void Get7_9ColorButtons();
    void Get9_7ColorButtons();
    void Get7_11ColorButtons();
    void Get9_9ColorButtons();
    void Get9_11ColorButtons();

private:
    void PlaceStart();
    void PlaceStep(int k);
    // The time carry-over, the round's preparation and the colour flags of the new board.
    bool HandBoardToController(int g);
    void SpawnCharacter(engine::Vec3 at);
    template <class Record> void AddSavedParts(const std::optional<Record>& record);
    void HandOverJump(int g);
    void ColourButtons(int g);
};
