/*
 * Waking the board runs the build straight through: draw a text, cut it into tokens, place the
 * cells, move the spawn lines, then work out the time. Cells are placed in world space and hung on
 * their row's line before that line moves, so the order of these steps decides where the pieces
 * end up. Colour flags and the cube count grow as cubes are placed, and the time is taken from the
 * finished count. The step that meets a problem logs it and returns false, which its callers pass
 * up without logging again.
 */
#include "modes/pattern/grids/PatternGridScript.h"

#include <array>

#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace {

// The z of every row any size uses, far to near, as single-precision literals: a board of M rows
// uses the M middle entries, so its middle row lies at 5.8.
constexpr std::array<float, 11> kRowZ = {10.8f, 9.8f, 8.8f, 7.8f, 6.8f, 5.8f, 4.8f, 3.8f, 2.8f, 1.8f, 0.8f};

constexpr float kCubeY = 0.1f;
constexpr float kCoinRise = 0.9f;  // 0.1f + 0.9f is exactly 1 in single precision
constexpr float kStartY = 1.0f;
constexpr float kStartBack = 3.0f;

// The colour letters in the colour order; kind = index + 1.
constexpr std::string_view kColourTokens = "rgbopytv";

// A token must be exactly one character to name a colour: "b" is at index 2 and gives kind 3,
// while "" or "b " gives 0. The letters leave out "s" and "c", which PlaceCell handles first.
int KindOfToken(const std::string& token) {
    if (token.size() != 1) return 0;
    const size_t at = kColourTokens.find(token[0]);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

const TextAssetRef& PatternGridScript::TextOfDraw(int k) const {
    switch (k) {
        case 2: return textLevel002;
        case 3: return textLevel003;
        case 4: return textLevel004;
        case 5: return textLevel005;
        case 6: return textLevel006;
        case 7: return textLevel007;
        case 8: return textLevel008;
        case 9: return textLevel009;
        case 10: return textLevel010;
        default: return textLevel001;
    }
}

// Centres the columns on x 0, which relies on an odd column count: 5 columns give -2 to 2.
float PatternGridScript::CellX(int c) const { return static_cast<float>(c - (Size().columns - 1) / 2); }

float PatternGridScript::CellZ(int r) const {
    // Skips the unused far rows: with 3 rows, first is 4, so rows 0 to 2 lie at 6.8, 5.8 and 4.8.
    const int first = (11 - Size().rows) / 2;
    const int at = first + r;
    return at >= 0 && at < static_cast<int>(kRowZ.size()) ? kRowZ[static_cast<size_t>(at)] : 0.0f;
}

namespace {

// The board's own fields of each colour: its cube template and its colour flag.
struct ColourMembers {
    PatternGridScript::Object PatternGridScript::*cube;
    bool PatternGridScript::*flag;
};

// The entries must stay in the colour order, because the colour itself is the index.
constexpr ColourArray<ColourMembers> kColourMembers = {{{
    {&PatternGridScript::redCube, &PatternGridScript::redButton},
    {&PatternGridScript::greenCube, &PatternGridScript::greenButton},
    {&PatternGridScript::blueCube, &PatternGridScript::blueButton},
    {&PatternGridScript::orangeCube, &PatternGridScript::orangeButton},
    {&PatternGridScript::pinkCube, &PatternGridScript::pinkButton},
    {&PatternGridScript::yellowCube, &PatternGridScript::yellowButton},
    {&PatternGridScript::tourquoisCube, &PatternGridScript::tourquoisButton},
    {&PatternGridScript::violetCube, &PatternGridScript::violetButton},
}}};

}  // namespace

bool& PatternGridScript::ColourFlag(GameColour c) { return this->*kColourMembers[c].flag; }

PatternGridScript::Object& PatternGridScript::ColourCube(GameColour c) { return this->*kColourMembers[c].cube; }

// Null means either an unknown kind or an unset template; PlaceCell has already ruled out kind 0.
engine::GameObject* PatternGridScript::CubeTemplate(int kind) const {
    const GameColourRow* row = rowOfCode(kind);
    return row ? (this->*kColourMembers[row->colour].cube).get() : nullptr;
}

void PatternGridScript::awake() { Build(); }

// Only logs; the caller still has to return false to end the build.
void PatternGridScript::Stop(const std::string& why) const {
    engine::Log::error(std::string(Size().className) + " on '" + gameObject().name() + "': " + why +
                       "; the board is left as built so far");
}

bool PatternGridScript::Build() {
    const PatternGridSize& size = Size();
    const int k = engine::Random::range(1, 11);
    const TextAssetRef& text = TextOfDraw(k);
    if (!text) {
        Stop("level text " + std::to_string(k) + " is missing");
        return false;
    }
    LongString = *text;
    // The tokens up to the last cell's; whatever follows is never read.
    const int cells = size.columns * size.rows;
    // Empty tokens are kept so that later cells don't shift: "r,,g" gives three tokens, the middle
    // one an empty cell.
    eachLetter.clear();
    size_t from = 0;
    while (static_cast<int>(eachLetter.size()) < cells) {
        const size_t comma = LongString.find(',', from);
        if (comma == std::string::npos) {
            eachLetter.emplace_back(LongString.substr(from));
            break;
        }
        eachLetter.emplace_back(LongString.substr(from, comma - from));
        from = comma + 1;
    }

    for (int i = 0; i < cells; ++i) {
        // Checked per cell, not up front, so 7 tokens on a 9-cell board still build cells 0 to 6
        // before the stop at cell 7.
        if (static_cast<int>(eachLetter.size()) < i + 1) {
            Stop("level text " + std::to_string(k) + " has " + std::to_string(eachLetter.size()) + " tokens for " +
                 std::to_string(cells) + " cells, none for cell " + std::to_string(i));
            return false;
        }
        if (!PlaceCell(i, eachLetter[static_cast<size_t>(i)])) return false;
    }

    // Runs after the cells because moving a line carries its hung pieces along. A missing line
    // stops the build here even if its row holds no pieces.
    for (int n = 1; n <= size.rows; ++n) {
        engine::GameObject* line = SpawnLine(n) ? SpawnLine(n)->get() : nullptr;
        if (!line) {
            Stop("spawnLine" + std::to_string(n) + " is missing");
            return false;
        }
        line->transform().setPosition(kSpawnLineTarget);
    }

    // Zero is a marker from the size table, not a computed value, so the exact comparison holds.
    // Such a board needs no controller for its time.
    if (size.timeFactor == 0.0f) {
        timeForPattern = static_cast<float>(cubeNumber);
        return true;
    }
    const GameManager* gm = GameManager::instance.get();
    if (!gm) {
        Stop("there is no GameManager to read the score from");
        return false;
    }
    const float cubes = static_cast<float>(cubeNumber);
    // With 12 cubes and a factor of 1.5 the time is 18 up to a score of 99, and 12 from 100 on.
    timeForPattern = gm->localHighscore <= 99 ? cubes * size.timeFactor : cubes;
    return true;
}

bool PatternGridScript::PlaceCell(int i, const std::string& token) {
    const int columns = Size().columns;
    // Tokens run along x first, starting with the far row: with 3 columns, token 7 is row 2,
    // column 1.
    const int r = i / columns;
    const int c = i % columns;
    const float x = CellX(c);
    const float z = CellZ(r);
    engine::World& world = *gameObject().world();

    // Places no object, only records the landing point 3 units nearer than the cell: a cell at z
    // 5.8 gives 2.8. If a text has several "s" tokens the last one wins; with none the position
    // stays at zero.
    if (token == "s") {
        startPositionOfPlayer = {x, kStartY, z - kStartBack};
        return true;
    }
    if (token == "c") {
        engine::GameObject* tmpl = coin.get();
        if (!tmpl) {
            Stop("the coin template is missing (cell " + std::to_string(i) + ")");
            return false;
        }
        // A coin keeps its template's rotation, unlike a cube, and doesn't count towards the
        // board's time.
        engine::GameObject& placed = world.instantiate(*tmpl, {x, kCubeY + kCoinRise, z}, tmpl->transform().rotation());
        return HangOnRow(placed, r, "a coin");
    }
    const int kind = KindOfToken(token);
    if (kind == 0) return true;  // an empty cell
    engine::GameObject* tmpl = CubeTemplate(kind);
    if (!tmpl) {
        Stop("the cube template of '" + token + "' is missing (cell " + std::to_string(i) + ")");
        return false;
    }
    engine::GameObject& placed = world.instantiate(*tmpl, {x, kCubeY, z}, engine::Quat::identity());
    // The flag and count follow only once the cube hangs on its row, so a cube that found no line
    // affects neither.
    if (!HangOnRow(placed, r, "a cube")) return false;
    ColourFlag(static_cast<GameColour>(kind)) = true;
    cubeNumber += 1;
    return true;
}

bool PatternGridScript::HangOnRow(engine::GameObject& placed, int r, std::string_view what) {
    // Rows count from 0 and spawn lines from 1. Both the field and the object it refers to may be
    // absent; in either case the placed piece stays in the world without a parent.
    engine::GameObject* line = SpawnLine(r + 1) ? SpawnLine(r + 1)->get() : nullptr;
    if (!line) {
        Stop("spawnLine" + std::to_string(r + 1) + " is missing for " + std::string(what) + " of row " +
             std::to_string(r));
        return false;
    }
    placed.setParent(line, true);
    return true;
}
