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

#include "characters/CharacterSpawner.h"
#include "controller/PatternSequenceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class PatternGridScript;

// The character comes from the character spawner every builder carries: the 28 character
// templates (`player001` ... `player109`), the 86 part templates (`eyes01GO` ... `eyes06GO`),
// `localPlayer`, the slot test and the saved-character loaders (`LoadSlot01_Cylinder_Player100`
// ...). The controller reaches the sequence as its PatternSequenceLink.
class LevelEndlessGeneratorScript
    : public engine::Behaviour<LevelEndlessGeneratorScript, CharacterSpawnerOn<PatternSequenceLink>> {
public:
    using Object = engine::Ref<engine::GameObject>;

    static const engine::MethodTable<LevelEndlessGeneratorScript>& methods();
    // The cycle's hand-over jumps (`Pattern3_3Jump` ...) and colour-button hand-overs
    // (`Get3_3ColorButtons` ...), one row per step of the size table.
    static const engine::GeneratedMethods<LevelEndlessGeneratorScript>& generatedMethods();
    static engine::Singleton<LevelEndlessGeneratorScript> instance;

    // One step of the 20-step cycle (g = (k - 1) mod 20 + 1 of step k): the board size, the slot
    // the board goes into, its placement offset, its jump step and where the old board goes.
    struct SizeStep {
        int gridRow;  // row of the builders' size table
        int slot;     // 1 or 2
        float dx, dz;
        std::string_view jump;           // the hand-over jump's method name
        std::string_view colourButtons;  // the colour-button hand-over's method name
        char oldAxis;                    // 'x' or 'z'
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
    // Phase P (3 to 5) of each board size N x M: `patternP_N_M`, by columns, then rows.
    Object pattern3_3_3, pattern3_3_5, pattern3_3_7, pattern3_3_9, pattern3_3_11;
    Object pattern3_5_3, pattern3_5_5, pattern3_5_7, pattern3_5_9, pattern3_5_11;
    Object pattern3_7_3, pattern3_7_5, pattern3_7_7, pattern3_7_9, pattern3_7_11;
    Object pattern3_9_3, pattern3_9_5, pattern3_9_7, pattern3_9_9, pattern3_9_11;
    Object pattern4_3_3, pattern4_3_5, pattern4_3_7, pattern4_3_9, pattern4_3_11;
    Object pattern4_5_3, pattern4_5_5, pattern4_5_7, pattern4_5_9, pattern4_5_11;
    Object pattern4_7_3, pattern4_7_5, pattern4_7_7, pattern4_7_9, pattern4_7_11;
    Object pattern4_9_3, pattern4_9_5, pattern4_9_7, pattern4_9_9, pattern4_9_11;
    Object pattern5_3_3, pattern5_3_5, pattern5_3_7, pattern5_3_9, pattern5_3_11;
    Object pattern5_5_3, pattern5_5_5, pattern5_5_7, pattern5_5_9, pattern5_5_11;
    Object pattern5_7_3, pattern5_7_5, pattern5_7_7, pattern5_7_9, pattern5_7_11;
    Object pattern5_9_3, pattern5_9_5, pattern5_9_7, pattern5_9_9, pattern5_9_11;

    // ---- state -------------------------------------------------------------------------------
    Object localTestEndlessPrefab;   // slot 1: the start board and the odd steps
    Object localTestEndlessPrefab2;  // slot 2: the even steps
    float jumpDuration = 0;
    float patternChangeDuration = 0;
    float patternChangeDuration2 = 0;
    float patternChangeDuration3 = 0;
    float playerJumpYExtra = 0;
    int patternNumber = 0;
    bool playerInstantiated = false;

    // Sets the template fields when the scene asked to have them set on first use (most loads
    // of the scene play no Pattern run, and the 175 fields are looked up by name); every other
    // call does nothing. GenerateLevel calls it.
    std::function<void(LevelEndlessGeneratorScript&)> templateBinder;
    void BindTemplatesNow();

    void awake() override;

    // ---- the controller's calls (PatternSequenceLink) ------------------------------------------
    void GenerateLevel() override;
    void CreateNextEndlessLevel() override;
    void SwitchPlayerMovementOff() override;
    int PatternNumber() const override { return patternNumber; }
    void SetPatternNumber(int n) override { patternNumber = n; }

    // The selected character's template (the spawner's choice); sets `playerJumpYExtra` for it.
    engine::GameObject* GetPlayer() override;
    // The landing height added for a character id.
    static float JumpYExtraOf(int characterId);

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
    // The hand-over jump of step g = 1 to 20 of the cycle.
    void HandOverJump(int g);
    // The colour-button hand-over of step g = 1 to 20 (PatternColourButtons.cpp).
    void ColourButtons(int g);
    void EnableCollider();
    void EndlessJumpBackToStartReset();

private:
    void PlaceStart();
    void PlaceStep(int k);
    // The time carry-over, the round's preparation and the colour flags of the new board.
    bool HandBoardToController(int g);
    // The spawner's routine at the start cell: both movements off, registered with the
    // controller (the camera finds the character by itself), then the slot test.
    void SpawnAt(engine::Vec3 at);
};
