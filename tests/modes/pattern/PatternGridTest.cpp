// The grid builders: level texts read token by token into cubes, coins and the start point, rows
// hung under their spawn lines, the time of each size, and texts or templates that stop a build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "player/ColoredCubeScript.h"
#include "scene/CubeTemplates.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Each call makes its own shared string. Comparing two text references compares the pointers, so
// equality means the very same text object and not just equal letters.
TextAssetRef Text(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

// N x M tokens of one kind, joined by commas.
std::string Repeat(const std::string& token, int count) {
    std::string s;
    // The comma goes before every token but the first, so three of "r" give "r,r,r" with no
    // trailing comma, and a count of 0 gives an empty text.
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + token;
    return s;
}

// Fixture with a world that holds one GameManager, whose score the builders read. A test makes a
// board template among the assets, changes what it needs on the template, sets the score, and then
// builds a copy of it.
class PatternGrid : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;

    void SetUp() override {
        tw.loadScene([](engine::World& w) { w.createObject("GameManager").addComponent<GameManager>(); });
        tw.step();
        gm = GameManager::instance.get();
        // A fatal failure here keeps the test body from running, so the tests use `gm` without
        // checking it again.
        ASSERT_NE(gm, nullptr);
    }
    // The random source is static, so a scripted one left by DrawAlways would go on deciding the
    // draws of later tests.
    void TearDown() override { engine::Random::setSource(nullptr); }

    // The next draws of the builders' random integer over 1 to 10 give `k`.
    static void DrawAlways(int k) {
        // The source ignores its argument and hands out k - 1, which the range's lower bound of 1
        // raises to k: for k = 4 it gives 3, and text 4 is drawn.
        engine::Random::setSource(
            std::make_unique<engine::ScriptedRandom>([k](uint64_t) { return static_cast<uint32_t>(k - 1); }));
    }

    // A template of size-table row `row` standing at the origin, with its spawn lines there too,
    // so a cell's local position under its line is exactly where the builder created it. Every
    // one of the ten texts is `text`.
    GameObject& Template(int row, const std::string& text, const std::string& name = "board") {
        engine::AssetRegistry& assets = tw.world().assets();
        GameObject& root = assets.create(name);
        PatternGridScript& grid = AddPatternGrid(root, row);
        // With the same text behind all ten draws, the random pick makes no difference, and a test
        // needs DrawAlways only when it changes single texts.
        for (int k = 1; k <= 10; ++k) grid.TextOfDraw(k) = Text(text);
        // All eight colours are filled in, so every colour letter can build. A test of a missing
        // template resets that one reference before it calls Build.
        grid.redCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 1));
        grid.greenCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 2));
        grid.blueCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 3));
        grid.orangeCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 4));
        grid.pinkCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 5));
        grid.yellowCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 6));
        grid.tourquoisCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 7));
        grid.violetCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 8));
        GameObject& coin = assets.create(name + "Coin");
        coin.setTag("Coin");
        coin.transform().setEulerAngles({90, 0, 0});
        grid.coin = PatternGridScript::Object(&coin);
        // Only the lines this size has are made, three for 3 x 3. They are children of the root,
        // so a copy of the board brings its own lines along.
        for (int n = 1; n <= kPatternGridSizes[static_cast<size_t>(row)].rows; ++n)
            *grid.SpawnLine(n) = PatternGridScript::Object(&root.createChild("spawnLine" + std::to_string(n)));
        return root;
    }

    // Instantiating the template runs the builder, and callers read the result straight away with
    // no frame in between. `row` must be the one given to Template, since the component is looked
    // up by it. The template stays as it was, so one template can be built several times, each
    // copy starting from the template's field values.
    PatternGridScript& Build(GameObject& tmpl, int row) {
        GameObject& copy = tw.world().instantiate(tmpl);
        PatternGridScript* grid = FindPatternGrid(copy, row);
        EXPECT_NE(grid, nullptr);
        return *grid;
    }

    // `n` counts from 1 and must be a row of this size whose reference is set: SpawnLine answers
    // null past the last row, and both pointers are followed here.
    static GameObject& Line(PatternGridScript& grid, int n) { return *grid.SpawnLine(n)->get(); }

    // The tag of each object under spawn line `n` with its local position, in child order.
    struct Placed {
        std::string tag;
        Vec3 local;
    };
    // Start cells and empty cells leave no child, so an index in the result is not a column: the
    // row "c,s,b" gives two entries, the coin from column 1 and the blue cube from column 3. Local
    // positions are not changed by the later move of the line.
    static std::vector<Placed> Row(PatternGridScript& grid, int n) {
        std::vector<Placed> out;
        GameObject& line = Line(grid, n);
        for (int i = 0; i < line.childCount(); ++i) {
            GameObject& g = line.child(i);
            // A cube cell's tag is on its cube; a coin carries its own.
            const std::string tag =
                g.childCount() > 0 && g.child(0).getComponent<ColoredCubeScript>() ? g.child(0).tag() : g.tag();
            out.push_back({tag, g.transform().localPosition()});
        }
        return out;
    }
    // Runs through the rows from the first line to the last, so the tags come in text order with
    // the start and empty cells left out.
    static std::vector<std::string> Tags(PatternGridScript& grid) {
        std::vector<std::string> out;
        for (int n = 1; n <= grid.Size().rows; ++n)
            for (const Placed& p : Row(grid, n)) out.push_back(p.tag);
        return out;
    }
    // True only when every line stands exactly on the target. False also covers a move that
    // stopped half way, so tests that care which lines moved check single lines as well.
    static bool Moved(PatternGridScript& grid) {
        for (int n = 1; n <= grid.Size().rows; ++n)
            if (!(Line(grid, n).transform().position() == PatternGridScript::kSpawnLineTarget)) return false;
        return true;
    }
};

// Index of the 3 x 3 board in the size table; columns come first, then rows.
const int k3x3 = PatternGridRow(3, 3);

TEST_F(PatternGrid, TheThreeByThreeExampleBuildsItsCubesCoinAndStartPoint) {
    GameObject& tmpl = Template(k3x3, "r,g,r,c,s,b,r,g,r");
    // The score has to be set before Build, because the time is worked out while the board is
    // being built.
    gm->localHighscore = 99;
    PatternGridScript& grid = Build(tmpl, k3x3);

    // Nine tokens less the coin and the start cell leave seven cubes. At a score of 99 the time is
    // 7 x 3 = 21.
    EXPECT_EQ(grid.cubeNumber, 7);
    EXPECT_TRUE(grid.redButton && grid.greenButton && grid.blueButton);
    EXPECT_FALSE(grid.orangeButton || grid.pinkButton || grid.yellowButton || grid.tourquoisButton ||
                 grid.violetButton);
    // 2.8, formed as 5.8 - 3 in single precision (one step above the float nearest 2.8).
    EXPECT_EQ(grid.startPositionOfPlayer, Vec3(0, 1, 5.8f - 3.0f));
    EXPECT_NEAR(grid.startPositionOfPlayer.z, 2.8f, 1e-6f);
    EXPECT_EQ(grid.timeForPattern, 21.0f);

    // Where each was created, read back under its line (which stood at the origin then).
    auto expectRow = [&](int n, std::vector<Placed> want) {
        std::vector<Placed> got = Row(grid, n);
        // A fatal assert leaves only this lambda. It keeps the loop below from indexing past a row
        // that came out short, while the other rows are still checked.
        ASSERT_EQ(got.size(), want.size()) << "spawnLine" << n;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].tag, want[i].tag) << "spawnLine" << n << " child " << i;
            EXPECT_EQ(got[i].local, want[i].local) << "spawnLine" << n << " child " << i;
        }
    };
    expectRow(1, {{"RedCube", {-1, 0.1f, 6.8f}}, {"GreenCube", {0, 0.1f, 6.8f}}, {"RedCube", {1, 0.1f, 6.8f}}});
    expectRow(2, {{"Coin", {-1, 1, 5.8f}}, {"BlueCube", {1, 0.1f, 5.8f}}});
    expectRow(3, {{"RedCube", {-1, 0.1f, 4.8f}}, {"GreenCube", {0, 0.1f, 4.8f}}, {"RedCube", {1, 0.1f, 4.8f}}});
    EXPECT_TRUE(Moved(grid));
    // The coin keeps its template's turn; cubes have none.
    EXPECT_TRUE(engine::approx(Line(grid, 2).child(0).transform().eulerAngles(), {90, 0, 0}));
    EXPECT_EQ(Line(grid, 1).child(0).transform().rotation(), engine::Quat::identity());
}

// Seven cubes give 7 x 3 = 21 up to and including 99, and one unit a cube, 7, from 100 on. A
// negative score counts as low. Each pass builds a new copy, so the cube count starts afresh and
// does not add up over the five builds.
TEST_F(PatternGrid, TheTimeFactorAppliesUpToAScoreOf99) {
    GameObject& tmpl = Template(k3x3, "r,g,r,c,s,b,r,g,r");
    for (auto [score, seconds] : std::vector<std::pair<int, float>>{{99, 21}, {100, 7}, {-1, 21}, {0, 21}, {500, 7}}) {
        gm->localHighscore = score;
        EXPECT_EQ(Build(tmpl, k3x3).timeForPattern, seconds) << "score " << score;
    }
}

// The text is cut at commas and nothing is trimmed, so a token with a blank, a line break, a
// capital or a second letter matches none of the ten. It still takes up its cell: in "R, r,r
// ,rr,s,,t,y,v" the first four and the sixth cells stay empty, and t, y and v land in the last
// row.
TEST_F(PatternGrid, TokensActOnlyWhenTheyAreExactlyOneOfTheTen) {
    struct Case {
        const char* text;
        std::vector<std::string> tags;  // in row order
        int cubes;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"r,r,r,r,s,r,r,r,r",
         {"RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube"},
         8,
         "plain"},
        {"r,r,r,r,s,r,r,r,r,",
         {"RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube"},
         8,
         "a trailing comma changes nothing"},
        {"r,r,r,r,s,r,r,r,r\n",
         {"RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube"},
         7,
         "a trailing line break empties the last cell"},
        {"r,r,r,\nr,s,r,r,r,r",
         {"RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube", "RedCube"},
         7,
         "a line break after a comma empties the next cell"},
        {"R, r,r ,rr,s,,t,y,v",
         {"TourquoisCube", "YellowCube", "VioletCube"},
         3,
         "capitals, blanks, two letters, empty"},
        {"r,g,b,o,p,y,t,v,c,r,r,r",
         {"RedCube", "GreenCube", "BlueCube", "OrangeCube", "PinkCube", "YellowCube", "TourquoisCube", "VioletCube",
          "Coin"},
         8,
         "tokens after the ninth are not read"},
    };
    for (const Case& c : cases) {
        GameObject& tmpl = Template(k3x3, c.text, std::string("board") + c.why);
        PatternGridScript& grid = Build(tmpl, k3x3);
        EXPECT_EQ(Tags(grid), c.tags) << c.why;
        EXPECT_EQ(grid.cubeNumber, c.cubes) << c.why;
        // An unknown token is no error. The build goes on to the ninth cell and then moves the
        // lines.
        EXPECT_TRUE(Moved(grid)) << c.why;
    }
}

TEST_F(PatternGrid, ALineBreakInPlaceOfACommaShiftsEveryLaterCell) {
    // "r\ng" is one token (empty cell); every later token lands one cell earlier.
    PatternGridScript& grid = Build(Template(k3x3, "r\ng,b,o,p,s,y,t,v,c"), k3x3);
    EXPECT_EQ(Tags(grid), (std::vector<std::string>{"BlueCube", "OrangeCube", "PinkCube", "YellowCube", "TourquoisCube",
                                                    "VioletCube", "Coin"}));
    // Cells count from 0 here. Cell 4 is row 4 / 3 = 1 and column 4 % 3 = 1, the middle of the
    // board, which gives x = 0 and z = 5.8 - 3. The text still has nine tokens, so the build runs
    // to its end.
    EXPECT_EQ(grid.startPositionOfPlayer, Vec3(0, 1, 5.8f - 3.0f)) << "the s moved from cell 5 to cell 4";
}

TEST_F(PatternGrid, TheStartPointIsTheLastSOrTheTemplatesOwn) {
    GameObject& two = Template(k3x3, "s,r,r,r,r,r,r,r,s", "two");
    // The s in cell 0 is overwritten by the one in cell 8, the right end of the nearest row: x = 1
    // and z = 4.8 - 3.
    EXPECT_EQ(Build(two, k3x3).startPositionOfPlayer, Vec3(1, 1, 4.8f - 3.0f));

    GameObject& none = Template(k3x3, "r,r,r,r,r,r,r,r,r", "none");
    // These values are set on the template, and the copy takes them over before its build runs. No
    // s in the text means nothing replaces the start point, and the nine cubes are added to the 5:
    // 5 + 9 = 14, timed as 14 x 3 = 42.
    FindPatternGrid(none, k3x3)->startPositionOfPlayer = {7, 8, 9};
    FindPatternGrid(none, k3x3)->cubeNumber = 5;
    FindPatternGrid(none, k3x3)->violetButton = true;
    gm->localHighscore = 0;
    PatternGridScript& grid = Build(none, k3x3);
    EXPECT_EQ(grid.startPositionOfPlayer, Vec3(7, 8, 9));
    EXPECT_EQ(grid.cubeNumber, 14) << "counted on from the template's 5";
    EXPECT_EQ(grid.timeForPattern, 42.0f) << "and timed from 14";
    EXPECT_TRUE(grid.violetButton) << "flags are only raised";

    // Coins and the start cell are not counted as cubes, so the time is zero whichever factor
    // applies.
    PatternGridScript& coins = Build(Template(k3x3, "c,c,c,c,s,c,c,c,c", "coins"), k3x3);
    EXPECT_EQ(coins.cubeNumber, 0);
    EXPECT_EQ(coins.timeForPattern, 0.0f);
    EXPECT_FALSE(coins.redButton || coins.greenButton || coins.blueButton || coins.orangeButton || coins.pinkButton ||
                 coins.yellowButton || coins.tourquoisButton || coins.violetButton);
}

TEST_F(PatternGrid, EachDrawPicksItsOwnText) {
    GameObject& tmpl = Template(k3x3, "");
    // A reference to the template's own component: texts written through it are what later copies
    // build from.
    PatternGridScript& proto = *FindPatternGrid(tmpl, k3x3);
    // Text k has k - 1 red cubes, then empty cells.
    for (int k = 1; k <= 10; ++k) {
        std::vector<std::string> tokens(9, "x");
        // For k = 3 the text is "r,r,x,x,x,x,x,x,x" and builds two cubes. The ten texts give ten
        // different counts, 0 to 9, so a wrong pick shows up in the count.
        for (int i = 0; i < k - 1 && i < 9; ++i) tokens[static_cast<size_t>(i)] = "r";
        std::string text;
        for (size_t i = 0; i < tokens.size(); ++i) text += (i ? "," : "") + tokens[i];
        // Text 10 has all nine cells red, and the tenth token added here must not raise its count
        // above 9.
        proto.TextOfDraw(k) = Text(text + (k == 10 ? ",r" : ""));
    }
    for (int k = 1; k <= 10; ++k) {
        DrawAlways(k);
        EXPECT_EQ(Build(tmpl, k3x3).cubeNumber, k == 10 ? 9 : k - 1) << "draw " << k;
    }
    // Draw numbers outside 1 to 10 answer the reference of textLevel001 rather than failing.
    EXPECT_EQ(proto.TextOfDraw(0), proto.textLevel001);
    EXPECT_EQ(proto.TextOfDraw(11), proto.textLevel001);
}

// Every size: a board of cubes only, its last cell, its rows and its time with and without the factor.
TEST_F(PatternGrid, EverySizeBuildsItsGridAndTimesIt) {
    for (int row = 0; row < static_cast<int>(kPatternGridSizes.size()); ++row) {
        const PatternGridSize& size = kPatternGridSizes[static_cast<size_t>(row)];
        SCOPED_TRACE(size.className);
        const int cells = size.columns * size.rows;
        // The start cell is put last, so its position also checks where the final cell of each
        // size lands.
        GameObject& tmpl = Template(row, Repeat("v", cells - 1) + ",s", size.className);
        gm->localHighscore = 99;
        PatternGridScript& low = Build(tmpl, row);
        EXPECT_EQ(low.typeName(), size.className);
        EXPECT_EQ(low.cubeNumber, cells - 1);
        const float cubes = static_cast<float>(cells - 1);
        // A factor of 0 in the table means the size has none, and the time is the plain cube count
        // at any score. For 3 x 3 the 8 cubes give 24 at 99 and 8 at 100; for 9 x 11 the 98 cubes
        // give 98 both times.
        EXPECT_EQ(low.timeForPattern, size.timeFactor == 0 ? cubes : cubes * size.timeFactor);
        gm->localHighscore = 100;
        EXPECT_EQ(Build(tmpl, row).timeForPattern, cubes);

        // The board is centred on x = 0 and z = 5.8. With 9 columns x runs from -4 to 4, and with
        // 11 rows the nearest one stands at 5.8 - 5 = 0.8.
        const float half = static_cast<float>((size.columns - 1) / 2);
        const float nearZ = 5.8f - static_cast<float>((size.rows - 1) / 2);
        EXPECT_EQ(low.startPositionOfPlayer.x, half);
        // The subtraction above can round differently from the builder's own row height, hence a
        // tolerance here where x is compared exactly.
        EXPECT_NEAR(low.startPositionOfPlayer.z, nearZ - 3.0f, 1e-5f);
        std::vector<Placed> first = Row(low, 1);
        ASSERT_EQ(static_cast<int>(first.size()), size.columns);
        EXPECT_EQ(first.front().local.x, -half);
        // One short of a full row, because the start cell leaves no object under its line.
        EXPECT_EQ(Row(low, size.rows).size(), static_cast<size_t>(size.columns - 1));
        EXPECT_TRUE(Moved(low));
        EXPECT_EQ(low.SpawnLine(size.rows + 1), nullptr);
    }
}

TEST_F(PatternGrid, RowHeightsAreTheSinglePrecisionDecimals) {
    // A start cell in the far row of 5 x 3 lands at 6.8f - 3, in the near row of 7 x 5 at 3.8f - 3.
    PatternGridScript& far = Build(Template(PatternGridRow(5, 3), "s," + Repeat("x", 14), "far"), PatternGridRow(5, 3));
    // Compared exactly on purpose: 6.8f - 3 is one float step above 3.8f, so a builder that used
    // 3.8f directly would fail.
    EXPECT_EQ(far.startPositionOfPlayer.z, 3.8000002f);
    PatternGridScript& near =
        Build(Template(PatternGridRow(7, 5), Repeat("x", 34) + ",s", "near"), PatternGridRow(7, 5));
    EXPECT_EQ(near.startPositionOfPlayer, Vec3(3, 1, 0.79999995f));
    // Every row of the 9 x 11 board, read back from its cubes.
    PatternGridScript& tall = Build(Template(PatternGridRow(9, 11), Repeat("b", 99), "tall"), PatternGridRow(9, 11));
    const float decimals[] = {10.8f, 9.8f, 8.8f, 7.8f, 6.8f, 5.8f, 4.8f, 3.8f, 2.8f, 1.8f, 0.8f};
    // Each height must equal its own decimal. Counting down from the first row would drift: 10.8f
    // - 10 is about 0.8000002, not 0.8f.
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(Row(tall, n).back().local.z, decimals[n - 1]) << "row " << n - 1;
    EXPECT_EQ(Row(tall, 11).back().local, Vec3(4, 0.1f, 0.8f)) << "cell 98";
}

TEST_F(PatternGrid, AShortTextBuildsTheCellsItHasAndStops) {
    struct Case {
        std::string text;
        int cubes;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"r,r,r,r,s,r,r,r", 7, "eight tokens"},
        {"rrrrrrrrr", 0, "no comma: one token"},
        {"", 0, "an empty text"},
    };
    for (const Case& c : cases) {
        // Without this, the message logged by an earlier case would satisfy the check at the end
        // of the loop body.
        engine::Log::clearCapture();
        GameObject& tmpl = Template(k3x3, c.text, std::string("short ") + c.why);
        // A marker that no whole cube count times 1 or 3 can give, so finding it afterwards proves
        // the time was left alone.
        FindPatternGrid(tmpl, k3x3)->timeForPattern = 12.5f;
        PatternGridScript& grid = Build(tmpl, k3x3);
        EXPECT_EQ(grid.cubeNumber, c.cubes) << c.why;
        EXPECT_EQ(grid.timeForPattern, 12.5f) << c.why << ": the time is not written";
        EXPECT_FALSE(Moved(grid)) << c.why << ": the lines stay";
        // Moved is false even if some lines went. The first line is the first to move, so finding
        // it at the origin shows that none did.
        EXPECT_EQ(Line(grid, 1).transform().position(), Vec3(0, 0, 0)) << c.why;
        EXPECT_TRUE(tw.logged("tokens for 9 cells")) << c.why;
    }
}

TEST_F(PatternGrid, AMissingReferenceStopsTheBuildWhereItIsFirstNeeded) {
    // The drawn text: nothing at all is built.
    GameObject& noText = Template(k3x3, "r,r,r,r,s,r,r,r,r", "noText");
    // Only text 4 is taken away, so the draw has to be fixed at 4 for the build to meet the gap.
    FindPatternGrid(noText, k3x3)->TextOfDraw(4).reset();
    DrawAlways(4);
    PatternGridScript& a = Build(noText, k3x3);
    EXPECT_EQ(a.cubeNumber, 0);
    EXPECT_EQ(Line(a, 1).childCount(), 0);
    EXPECT_TRUE(tw.logged("level text 4 is missing"));
    engine::Random::setSource(nullptr);

    // A cube template: the cells before it stay.
    GameObject& noGreen = Template(k3x3, "r,r,g,r,s,r,r,r,r", "noGreen");
    FindPatternGrid(noGreen, k3x3)->greenCube.reset();
    PatternGridScript& b = Build(noGreen, k3x3);
    // The two red cubes before the g stay counted. The green flag stays down because it is raised
    // only once the cube has been made.
    EXPECT_EQ(b.cubeNumber, 2);
    EXPECT_FALSE(b.greenButton);
    EXPECT_FALSE(Moved(b));

    // The coin template.
    GameObject& noCoin = Template(k3x3, "r,c,r,r,s,r,r,r,r", "noCoin");
    FindPatternGrid(noCoin, k3x3)->coin.reset();
    EXPECT_EQ(Build(noCoin, k3x3).cubeNumber, 1);

    // A spawn line: the cube is made but stays unparented, uncounted and unflagged.
    GameObject& noLine = Template(k3x3, "r,r,r,b,s,r,r,r,r", "noLine");
    FindPatternGrid(noLine, k3x3)->SpawnLine(2)->reset();
    // Counted after the template is made and before the build, so the difference holds just what
    // the build adds at the top level.
    const size_t roots = tw.world().roots().size();
    PatternGridScript& d = Build(noLine, k3x3);
    EXPECT_EQ(d.cubeNumber, 3);
    EXPECT_FALSE(d.blueButton);
    EXPECT_EQ(tw.world().roots().size(), roots + 2) << "the board copy and the unparented blue cube";

    // A spawn line of a row with nothing in it stops the move of the lines.
    GameObject& emptyRow = Template(k3x3, "r,r,r,x,s,x,r,r,r", "emptyRow");
    FindPatternGrid(emptyRow, k3x3)->SpawnLine(2)->reset();
    FindPatternGrid(emptyRow, k3x3)->timeForPattern = 3;
    // The s and the two empty cells of row 2 never touch the line, so all six cubes are built and
    // the gap is met only when the lines are moved. The time keeps its 3, which shows that it is
    // written after the move.
    PatternGridScript& e = Build(emptyRow, k3x3);
    EXPECT_EQ(e.cubeNumber, 6);
    EXPECT_EQ(e.timeForPattern, 3.0f);
    EXPECT_EQ(Line(e, 1).transform().position(), PatternGridScript::kSpawnLineTarget) << "lines before it moved";
    EXPECT_EQ(Line(e, 3).transform().position(), Vec3(0, 0, 0));
}

// Does not use the fixture, whose scene has a GameManager. The 9 x 11 board has no factor and gets
// its 99 without a score. The 3 x 3 board builds all nine cubes but cannot choose its time, so the
// -1 set on the template remains.
TEST(PatternGridWithoutController, OnlyTheBoardsWithAFactorNeedTheScore) {
    testing_support::TestWorld tw;
    tw.loadScene([](engine::World&) {});
    ASSERT_EQ(GameManager::instance.get(), nullptr);
    engine::AssetRegistry& assets = tw.world().assets();
    for (auto [columns, rows, time] : std::vector<std::tuple<int, int, float>>{{9, 11, 99}, {3, 3, -1}}) {
        const int row = PatternGridRow(columns, rows);
        GameObject& root = assets.create("board" + std::to_string(row));
        PatternGridScript& proto = AddPatternGrid(root, row);
        for (int k = 1; k <= 10; ++k) proto.TextOfDraw(k) = Text(Repeat("r", columns * rows));
        // The texts hold nothing but r, so the red cube is the one template this build needs.
        proto.redCube = PatternGridScript::Object(&scene::cubeTemplate(assets, 1));
        for (int n = 1; n <= rows; ++n) *proto.SpawnLine(n) = PatternGridScript::Object(&root.createChild("line"));
        proto.timeForPattern = -1;
        PatternGridScript* grid = FindPatternGrid(tw.world().instantiate(root), row);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cubeNumber, columns * rows);
        EXPECT_EQ(grid->timeForPattern, time) << columns << " x " << rows;
    }
    EXPECT_TRUE(tw.logged("no GameManager"));
}

}  // namespace
