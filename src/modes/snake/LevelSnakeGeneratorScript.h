#pragma once
// The Snake path generator: the board builder of Snake mode. A run starts with a first colour
// scenario (its buttons shown at once), the start ground, the selected character standing on cell
// (0, 0) and 30 path cubes ahead of it; every filled path cube asks for one more at the far end.
// The path is a random walk over the cells (x to the right, z forwards): each cube one cell left,
// forwards or right of the last, never back, and never across to the other side before two
// forward steps in a row, so no cell is used twice. Every 31 cubes a round ends with a
// scenario-change ground one cell further on and the next scenario; the round number raises the
// chance of four- and five-colour scenarios and shortens the time a touched cube stays.
//
// Each path step draws twice, the direction first, then the colour. The cubes of a step are laid
// 20 cells further forwards and arrive at their cell over `moveTime`, after a delay of a tenth of a
// second per cube laid so far in the round.
#include <array>
#include <functional>
#include <optional>

#include "characters/CharacterSpawner.h"
#include "controller/GameColours.h"
#include "controller/SnakeBuilderLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "player/SnakeCubeLink.h"

// The character comes from the character spawner every builder carries (`player001` ...
// `player109`, the part templates, `localPlayer`, the slot loaders). The controller reaches the
// generator as its SnakeBuilderLink, a filled path cube as its SnakeCubeLink.
class LevelSnakeGeneratorScript
    : public engine::Behaviour<LevelSnakeGeneratorScript, CharacterSpawnerOn<SnakeBuilderLink>>,
      public SnakeCubeLink {
public:
    using Object = engine::Ref<engine::GameObject>;

    static const engine::MethodTable<LevelSnakeGeneratorScript>& methods();
    // The live generator of the scene. A generator of an earlier load, gone with it, does not
    // count, so the generator of a reloaded scene always takes its place.
    static engine::Singleton<LevelSnakeGeneratorScript> instance;

    static constexpr int kStartCubes = 30;
    static constexpr int kRoundCubes = 31;
    static constexpr int kFirstScenarios = 7;
    static constexpr float kStartSlideTime = 4.0f;
    static constexpr float kArrivalDistance = 20.0f;
    static constexpr float kArrivalDelayPerCube = 0.1f;

    enum class Direction { Left = 1, Forwards = 2, Right = 3 };

    // One band of the round table: from which round on it holds, the slide time it sets (none:
    // unchanged), the top of its first draw (0: no first draw) and the scenario range each value of
    // that draw picks.
    struct ScenarioRange {
        int drawFrom, drawTo;          // values of the first draw
        int scenarioFrom, scenarioTo;  // the range of the second draw
    };
    struct RoundBand {
        int fromRound;
        std::optional<float> slideTime;
        int firstDrawTop;
        std::array<std::optional<ScenarioRange>, 3> ranges;
    };
    static const std::array<RoundBand, 4>& RoundTable();
    // The band of round s (2 or more); rounds below 2 read as round 2.
    static const RoundBand& BandOfRound(int s);

    // ---- templates (set in the scene) --------------------------------------------------------
    Object groundCubeSnake;
    Object szenarioChangeCube;
    Object redCubeSnake, greenCubeSnake, blueCubeSnake, orangeCubeSnake, pinkCubeSnake, yellowCubeSnake,
        tourquoisCubeSnake, violetCubeSnake;

    // ---- state -------------------------------------------------------------------------------
    float moveCubeAwayTime = 0;
    int posX = 0, posZ = 0;
    int szenario = 1;
    int forwardCounter = 0;
    int cubesSpawndCounter = 0;
    int totalRoundsCounter = 1;
    int currentSzenario = 1;
    bool nextNotLeft = false;
    bool nextNotRight = false;
    float moveTime = 0;
    Object localTestSnakePrefab;

    // Sets the template fields when the scene asked to have them set on first use (most loads of
    // the scene play no Snake run); every other call does nothing. GenerateStart calls it.
    std::function<void(LevelSnakeGeneratorScript&)> templateBinder;
    void BindTemplatesNow();

    void awake() override;

    // ---- the controller's and the cubes' calls -------------------------------------------------
    void GenerateStart() override;
    void GenerateCube() override;

    void GetFirstSzenario();
    void GetNextSzenario();

    // The path cube template field of a colour.
    static Object LevelSnakeGeneratorScript::*PathCubeField(GameColour c);

private:
    void PathStep();
    void Move(Direction d);
    void EndRound();
    // Instances `tmpl` at the cell (x, z), at the template's own height, unrotated; logs and gives
    // null for a missing template.
    engine::GameObject* Lay(const Object& tmpl, const char* what, float x, float z);
};
