#pragma once
// The grid builder that every Pattern board template carries: when its board copy is made, it
// draws one of the template's ten level texts and builds the board from it, one token per cell
// (a cube of a colour letter, a coin for "c", the start cell for "s"), hangs each row under the
// row's spawn line, moves the spawn lines into place and works out the board's time. The results
// stay in its fields for the Pattern sequence to read.
//
// The twenty sizes (`Pattern3_3Script` ... `Pattern9_11Script`, PatternGrids.h) share this one
// implementation; each adds its own spawn lines and its row of the size table.
//
// A level text is outside input: a text with too few tokens, or a reference the template lacks,
// stops the build with a log line. What was built before stays, as on a partial build.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controller/GameColours.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

// The text of one level text asset, shared by the template and all its copies. None when the
// template lacks it.
using TextAssetRef = std::shared_ptr<const std::string>;

// One row of the size table: N columns along x, M rows along z, and the time factor that applies
// while the run's score is 99 or less (0: the board has none).
struct PatternGridSize {
    const char* className;
    int columns;
    int rows;
    float timeFactor;
};

class PatternGridScript : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    TextAssetRef textLevel001, textLevel002, textLevel003, textLevel004, textLevel005;
    TextAssetRef textLevel006, textLevel007, textLevel008, textLevel009, textLevel010;

    Object redCube, greenCube, blueCube, orangeCube, pinkCube, yellowCube, tourquoisCube, violetCube;
    Object coin;

    bool redButton = false, greenButton = false, blueButton = false, orangeButton = false;
    bool pinkButton = false, yellowButton = false, tourquoisButton = false, violetButton = false;

    engine::Vec3 startPositionOfPlayer{};
    int cubeNumber = 0;
    float timeForPattern = 0;

    // The most a level text may hold. The largest board, 9 x 11, takes 99 one-letter tokens
    // (under 200 bytes); the cap leaves ample room and keeps a stray huge file out of memory.
    static constexpr size_t kMaxLevelTextBytes = 16u << 10;

    // The world position every spawn line is moved to once its row is built.
    static constexpr engine::Vec3 kSpawnLineTarget{0.0f, -1.5f, -0.2f};

    virtual const PatternGridSize& Size() const = 0;
    // `spawnLine1` ... for number 1 to M; none for any other number.
    virtual Object* SpawnLine(int number) = 0;

    // The text asset of draw k: `textLevel002` ... `textLevel010` for 2 to 10, else `textLevel001`.
    const TextAssetRef& TextOfDraw(int k) const;
    TextAssetRef& TextOfDraw(int k) { return const_cast<TextAssetRef&>(std::as_const(*this).TextOfDraw(k)); }
    // The world x of column c and z of row r of a board of this size (the single-precision
    // numbers nearest to the decimals).
    float CellX(int c) const;
    float CellZ(int r) const;
    // The colour flag of a colour (`redButton` ... `violetButton`).
    bool& ColourFlag(GameColour c);
    // The cube template of a colour (`redCube` ... `violetCube`).
    Object& ColourCube(GameColour c);

    // The build runs once, when the board copy wakes up.
    void awake() override;
    std::string typeName() const override { return Size().className; }

private:
    // False when the build had to stop (logged).
    bool Build();
    bool PlaceCell(int i, const std::string& token);
    bool HangOnRow(engine::GameObject& placed, int r, std::string_view what);
    void Stop(const std::string& why) const;
    engine::GameObject* CubeTemplate(int kind) const;

    std::string LongString;
    std::vector<std::string> eachLetter;
};
