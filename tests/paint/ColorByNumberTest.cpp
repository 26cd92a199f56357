// The colour-by-number pictures: their content, the chooser, a picture's entry with its cells,
// numbers and colour buttons, painting by numbers, and saving and loading a picture.
#include <gtest/gtest.h>

#include "PaintVisit.h"
#include "paint/ColorByNumberPictures.h"
#include "paint/ColorableNumberSpriteScript.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/PaintFiles.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Image.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"

namespace {

using paint_test::PaintVisit;

// The seven pictures as the game's rules give them, written out rather than read from the code's
// table: the cells, the zoom-out bound, the colour buttons, and the camera height at which the
// zoom-out stops (from 25 in steps of 4, the last step that stays within the bound plus one).
struct PictureFigures {
    // Each zoomStop is the first value of 25, 29, 33 and so on that lies above maxCamOffsetZ. With
    // a bound of 91 the height 89 still allows a step, which gives 93; with 120, 117 goes to 121;
    // with 170, 169 goes to 173. A new bound or step size means working this column out again by
    // hand.
    int number, cells, maxCamOffsetZ, buttons, zoomStop;
};
constexpr PictureFigures kPictures[] = {
    {1, 280, 91, 5, 93},     {2, 868, 91, 10, 93},    {3, 1890, 120, 9, 121},  {4, 2500, 120, 13, 121},
    {5, 5183, 170, 13, 173}, {6, 4757, 170, 14, 173}, {7, 2009, 170, 11, 173},
};

// The helpers look the picture, its cells and its buttons up in the running scene at each call and
// keep nothing. A test that loads the scene again must therefore fetch its cells anew rather than
// go on with references taken before the load.
class ColorByNumber : public PaintVisit {
protected:
    // Reaches the picture by the same taps a player makes, starting from the menu, so the scene
    // has to be freshly loaded. The ASSERT lines end only this helper; the calling test still runs
    // on after a failure here.
    void openPicture(int k) {
        script("wait 0.1\ntap playButton\ntap paintButton\ntap paintCBNButton\n");
        ASSERT_TRUE(shown("paintColorByNumberButtonsHolder"));
        tap(ColorByNumberPictures::Of(k)->entryButton());
        script("wait 0.1\n");
        ASSERT_NE(picture(k), nullptr);
    }
    LevelPaintColorByNumberGenerator* picture(int k) { return LevelPaintColorByNumberGenerator::InstanceOf(k); }
    // Finds a cell by exact position, so the coordinates must be the ones the generator sets, with
    // y at 0.5. On a miss it records a failure and hands back the first cell, because a reference
    // has to refer to something; this needs a picture with at least one cell.
    engine::GameObject& cellAt(int k, engine::Vec3 at) {
        for (const auto& c : picture(k)->cubes)
            if (c->transform().position() == at) return *c;
        ADD_FAILURE() << "no cell at " << at.x << ", " << at.z;
        return *picture(k)->cubes.front();
    }
    // The number is the cell's first child, apart from the cell's own sprite. An unpainted cell
    // shows the number with its sprite off, and a painted one the reverse, so tests check this
    // together with spriteOn or touched. A cell without children counts as showing no number.
    bool numberShown(engine::GameObject& c) { return c.childCount() > 0 && c.child(0).activeSelf(); }
    bool spriteOn(engine::GameObject& c) { return c.getComponent<engine::SpriteRenderer>()->enabled(); }
    PlayerInteraction& player() { return *character().getComponent<PlayerInteraction>(); }
    // Reads the colour from the live button, so expected colours follow the picture's data and no
    // test has to repeat them.
    engine::Color face(int k, int j) {
        return object(ColorByNumberPictures::Of(k)->colourButton(j)).getComponent<engine::Image>()->color();
    }
};

TEST_F(ColorByNumber, EveryPictureFileHoldsItsCellsAndButtons) {
    // The sizes are compared first because the loop goes only through the expected figures; an
    // extra picture in the code's table would otherwise pass unnoticed.
    ASSERT_EQ(ColorByNumberPictures::Rows().size(), std::size(kPictures));
    for (const PictureFigures& want : kPictures) {
        SCOPED_TRACE(want.number);
        const ColorByNumberPicture* row = ColorByNumberPictures::Of(want.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells, want.cells);
        EXPECT_EQ(row->maxCamOffsetZ, want.maxCamOffsetZ);
        EXPECT_EQ(row->buttons, want.buttons);
        const auto& grid = row->grid();
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->numbers.size(), static_cast<size_t>(want.cells));
        // The width times height check catches a grid whose list of numbers has the right length
        // but whose shape does not match it.
        EXPECT_EQ(grid->width * grid->height, want.cells);
        EXPECT_EQ(grid->buttons.size(), static_cast<size_t>(want.buttons));
        std::vector<bool> used(static_cast<size_t>(want.buttons), false);
        for (int n : grid->numbers) {
            // Numbers count from 1 and the flags from 0, so number 5 of picture 1 sets flag 4.
            // This has to be an ASSERT: a number outside the range would write past the end of the
            // flags on the next line.
            ASSERT_TRUE(n >= 1 && n <= want.buttons) << n;
            used[static_cast<size_t>(n - 1)] = true;
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), true), want.buttons) << "every button serves some cells";
    }
}

TEST_F(ColorByNumber, APictureFileWithAFaultGivesNoGridAndNamesTheFault) {
    // A small row of picture 1 with 4 cells, a bound of 91 and 2 buttons, so that each text below
    // can be a 2 by 2 grid.
    const ColorByNumberPicture one{1, 4, 91, 2};
    struct Case {
        const char* text;
        const char* fault;
    };
    // The first text is good and has no fault; each later one breaks one rule and keeps to the
    // others as far as it can. The text with a single button, for example, uses only the number 1
    // in its grid, so that the button count is what gets reported. White is refused as a button
    // colour because a load takes white cells for unpainted.
    const Case cases[] = {
        {R"({"picture":1,"buttons":[[1,0,0],[0,1,0]],"grid":["12","21"]})", nullptr},
        {R"({"picture":1,"buttons":[[1,0,0],[0,1,0]],"grid":["12","2"]})", "not 2 cells wide"},
        {R"({"picture":1,"buttons":[[1,0,0],[0,1,0]],"grid":["12","23"]})", "no number of a button"},
        {R"({"picture":1,"buttons":[[1,0,0],[0,1,0]],"grid":["1x","21"]})", "no number of a button"},
        {R"({"picture":1,"buttons":[[1,0,0],[0,1,0]],"grid":["12","21","11"]})", "6 cells, not 4"},
        {R"({"picture":1,"buttons":[[1,0,0]],"grid":["11","11"]})", "1 buttons, not 2"},
        {R"({"picture":1,"buttons":[[1,0,2],[0,1,0]],"grid":["12","21"]})", "three channels of 0 to 1"},
        {R"({"picture":2,"buttons":[[1,0,0],[0,1,0]],"grid":["12","21"]})", "does not name picture 1"},
        {R"({"picture":1,"buttons":[[1,0,0],[1,1,1]],"grid":["12","21"]})", "button 2 is white"},
        {R"({"picture":1,"buttons":[[0,1,0],[0,1,0]],"grid":["12","21"]})", "button 2 has the colour of button 1"},
        {R"([1,2)", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        const auto grid = ColorByNumberPictures::Parse(one, c.text, problems);
        if (!c.fault) {
            ASSERT_TRUE(grid.has_value());
            // The grid is read row by row: "12" and then "21" give 1, 2, 2, 1.
            EXPECT_EQ(grid->numbers, (std::vector<int>{1, 2, 2, 1}));
            EXPECT_TRUE(problems.empty());
            continue;
        }
        EXPECT_FALSE(grid.has_value());
        ASSERT_FALSE(problems.empty());
        // Only the first problem is compared, and only in part, so a text may report further
        // problems and the wording around the phrase may change.
        EXPECT_NE(problems.front().find(c.fault), std::string::npos) << problems.front();
    }
}

TEST_F(ColorByNumber, EachPictureOpensWithItsNumberedCellsButtonsAndSaveButton) {
    for (const PictureFigures& want : kPictures) {
        SCOPED_TRACE(want.number);
        const ColorByNumberPicture& row = *ColorByNumberPictures::Of(want.number);
        // Each round starts from a fresh scene, since openPicture begins at the menu and the
        // previous round ended inside a picture.
        tw.world().loadSceneNow(scene::kGameScene);
        openPicture(row.number);
        EXPECT_EQ(gm().colorByNumberCurrentInt, want.number);
        EXPECT_EQ(gm().maxCamOffsetZ, want.maxCamOffsetZ);
        EXPECT_TRUE(gm().isPaintGameStarted);
        LevelPaintColorByNumberGenerator& b = *picture(row.number);
        ASSERT_EQ(b.cubes.size(), static_cast<size_t>(want.cells));
        const auto& grid = *row.grid();
        for (size_t i = 0; i < b.cubes.size(); ++i) {
            engine::GameObject& c = *b.cubes[i];
            // Cells, child objects and grid numbers must share one order. The checks below pair
            // cell i with number i, and a saved picture likewise matches its rows to cells by
            // index.
            ASSERT_EQ(&c, &b.gameObject().child(static_cast<int>(i)));
            ASSERT_EQ(c.tag(), "2DColorableNumberSprite");
            ASSERT_EQ(c.getComponent<ColorableNumberSpriteScript>()->colorNumber, grid.numbers[i]);
            ASSERT_TRUE(numberShown(c) && !spriteOn(c)) << i;
            // The sprite names carry two digits: number 7 gives sprite2D07 and number 12 gives
            // sprite2D12.
            ASSERT_EQ(c.child(0).name(),
                      std::string("sprite2D") + (grid.numbers[i] < 10 ? "0" : "") + std::to_string(grid.numbers[i]));
        }
        // Goes through all the pictures, not just the open one, so that a palette, save button or
        // load button left showing from another picture is caught as well.
        for (const ColorByNumberPicture& other : ColorByNumberPictures::Rows()) {
            EXPECT_EQ(shown(other.paletteName()), &other == &row);
            EXPECT_EQ(shown(PaintScreens::SaveButtonName(other.file())), &other == &row);
            EXPECT_EQ(shown(other.loadButton()), &other == &row);
        }
        for (int j = 1; j <= want.buttons; ++j) EXPECT_TRUE(shown(row.colourButton(j))) << j;
        for (int page = 1; page <= 4; ++page) EXPECT_FALSE(shown(PaintPalette::PageName(page)));
        EXPECT_FALSE(shown("paintTutorialHolder")) << "pictures have no tutorial";
        // Zooming out goes up from 25 in steps of 4 and stops at the picture's bound.
        float height = CameraFollowScript::instance->camZOffset;
        EXPECT_EQ(height, 25);
        // Presses until one press leaves the height unchanged. The longest climb, from 25 to 173,
        // takes 37 presses and one more to notice the stop, so 60 is ample and still ends the loop
        // if the bound fails.
        for (int i = 0; i < 60; ++i) {
            tap("camMinusButton");
            if (CameraFollowScript::instance->camZOffset == height) break;
            height = CameraFollowScript::instance->camZOffset;
        }
        EXPECT_EQ(height, want.zoomStop);
        tap("paintExitButton");
        EXPECT_TRUE(shown("paintYesExitAndSaveButton"));
    }
}

TEST_F(ColorByNumber, TheChoosersBackButtonLeavesThePaintEntriesHidden) {
    script("wait 0.1\ntap playButton\ntap paintButton\ntap paintCBNButton\n");
    // While the chooser is open it hides the paint entries and the pattern button. After the back
    // button only the pattern button and paintButton return, so the player has to press
    // paintButton again to see the entries.
    EXPECT_FALSE(shown("paintCBNButton") || shown("paint10_10PlayButton") || shown("patternPlayButton"));
    tap("backFromCBNPaintModeButton");
    EXPECT_FALSE(shown("paintColorByNumberButtonsHolder"));
    EXPECT_TRUE(shown("patternPlayButton") && shown("paintButton"));
    EXPECT_FALSE(shown("paintCBNButton") || shown("paintX_XPlayButton"));
}

TEST_F(ColorByNumber, AColourButtonPaintsTheCellsLandedOnWithItsFaceAndTheEraserBringsTheNumberBack) {
    openPicture(1);
    settle();
    // The player starts on this cell. 'W' moves one cell up in z and 'S' one back, so the hops
    // below go to and fro between these two cells.
    engine::GameObject& start = cellAt(1, {0, 0.5f, 0});
    engine::GameObject& above = cellAt(1, {0, 0.5f, 1});
    // No colour chosen yet: landings change nothing.
    hop('W');
    EXPECT_FALSE(touched(above));
    // A face with alpha below 1 paints with alpha 1.
    engine::Image& faceImage = *object(ColorByNumberPictures::Of(1)->colourButton(3)).getComponent<engine::Image>();
    // The channels are quarters, which a float holds exactly, so the colours can be compared with
    // ==. The alpha of 0.4 must not reach either the swatch or the cell.
    faceImage.setColor({0.25f, 0.5f, 0.75f, 0.4f});
    tap(ColorByNumberPictures::Of(1)->colourButton(3));
    EXPECT_EQ(player().playerColor, 999996);
    EXPECT_EQ(gm().currentPaintColorImage->color(), (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    hop('S');
    EXPECT_TRUE(touched(start));
    EXPECT_EQ(colourOf(start), (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(numberShown(start));
    EXPECT_TRUE(spriteOn(start));
    tap("deleteColorButton");
    // The player already stands on the painted cell and only a landing erases, so it has to hop
    // away and come back.
    hop('W');
    hop('S');
    EXPECT_FALSE(touched(start));
    EXPECT_TRUE(numberShown(start));
    EXPECT_FALSE(spriteOn(start));
    EXPECT_EQ(colourOf(start), engine::Color::white());
    // After the eraser a colour button paints again.
    tap(ColorByNumberPictures::Of(1)->colourButton(1));
    // The code for painting with a colour button must be back; if the eraser's state stayed, the
    // next landing would clear the cell instead of painting it.
    EXPECT_EQ(player().playerColor, 999996);
    hop('W');
    EXPECT_TRUE(touched(above));
    EXPECT_EQ(colourOf(above), face(1, 1));
}

TEST_F(ColorByNumber, APictureSavedInOneVisitLoadsInTheNextWithWhiteCellsUnpainted) {
    openPicture(2);
    settle();
    tap(ColorByNumberPictures::Of(2)->colourButton(4));
    hop('W');
    hop('D');
    // No button of a picture may be white, so the white landing is set up by hand, in both the
    // player's colour and the swatch. The three landings are on x 0, 1 and 2 at z 1, with the last
    // one white.
    character().getComponent<PlayerInteraction>()->SetPlayerToCorrectColor(1, 1, 1);
    gm().currentPaintColorImage->setColor(engine::Color::white());
    hop('D');
    tap("savePaintCBN_2Button");
    EXPECT_TRUE(shown("paintSavingImage"));
    auto saved = PaintFiles::LoadPicture(ColorByNumberPictures::Of(2)->file());
    ASSERT_TRUE(saved.has_value());
    // The file holds one row for each of the 868 cells, painted or not, which is how a load can
    // match rows to cells by index.
    EXPECT_EQ(saved->cubesColor.rows(), 868);

    // Loading the scene again builds the picture unpainted, so whatever colour shows below has
    // come from the file.
    tw.world().loadSceneNow(scene::kGameScene);
    openPicture(2);
    script("wait 0.1\n");
    tap("loadPaintCBN_2Button");
    engine::GameObject& first = cellAt(2, {0, 0.5f, 1});
    engine::GameObject& second = cellAt(2, {1, 0.5f, 1});
    engine::GameObject& white = cellAt(2, {2, 0.5f, 1});
    EXPECT_TRUE(touched(first) && touched(second));
    EXPECT_EQ(colourOf(first), face(2, 4));
    EXPECT_FALSE(numberShown(first));
    EXPECT_FALSE(touched(white)) << "painted white counts as unpainted after a load";
    EXPECT_TRUE(numberShown(white));
    // Counts over the whole picture, so that a load which shifts rows or paints extra cells fails
    // even when the three cells above look right.
    size_t painted = 0;
    for (const auto& c : picture(2)->cubes) painted += touched(*c) ? 1 : 0;
    EXPECT_EQ(painted, 2u);
}

TEST_F(ColorByNumber, ACellPaintedWithAFormerlyWhiteButtonStaysPaintedAfterSaveLeaveAndLoad) {
    struct Button {
        int picture;
        int button;
    };
    // Picture 6 appears twice on purpose or not, its second round finds the file saved by the
    // first, which takes the test through the question about replacing a file.
    const Button formerlyWhite[] = {{2, 10}, {3, 8}, {4, 11}, {5, 4}, {6, 9}, {6, 11}};
    for (const Button& b : formerlyWhite) {
        SCOPED_TRACE("picture " + std::to_string(b.picture) + ", button " + std::to_string(b.button));
        const ColorByNumberPicture& row = *ColorByNumberPictures::Of(b.picture);
        tw.world().loadSceneNow(scene::kGameScene);
        openPicture(b.picture);
        settle();
        tap(row.colourButton(b.button));
        hop('W');
        // Kept as a value, since the cell itself goes with the scene that is loaded further down.
        const engine::Color painted = colourOf(cellAt(b.picture, {0, 0.5f, 1}));
        ASSERT_TRUE(touched(cellAt(b.picture, {0, 0.5f, 1})));
        // This has to be asked before the save button is pressed, because a save without a
        // question creates the file and the answer would then be true in every round.
        const bool replacing = PaintFiles::Exists(row.file());
        tap(PaintScreens::SaveButtonName(row.file()));
        if (replacing) tap("paintSaveAndOverrideButton");
        ASSERT_TRUE(shown("paintSavingImage"));

        tw.world().loadSceneNow(scene::kGameScene);
        openPicture(b.picture);
        script("wait 0.1\n");
        tap(row.loadButton());
        engine::GameObject& cell = cellAt(b.picture, {0, 0.5f, 1});
        EXPECT_TRUE(touched(cell));
        EXPECT_EQ(colourOf(cell), painted);
        EXPECT_FALSE(numberShown(cell));
    }
}

TEST_F(ColorByNumber, ARecordOfFewerRowsRecoloursThoseCellsAndRowsPastTheLastCellAreIgnored) {
    const PaintFile& file = ColorByNumberPictures::Of(1)->file();
    // Writes a picture file of any length straight to the path the game loads from, as the game's
    // own save gives one row per cell. A row has three channels and no alpha, so the alpha of 1
    // expected below is supplied by the load.
    auto store = [&](std::vector<engine::Color> rows) {
        cubiloom::nrbf::PictureContent content{cubiloom::nrbf::SingleMatrix(static_cast<int>(rows.size()), 3)};
        for (size_t r = 0; r < rows.size(); ++r) {
            content.cubesColor.set(static_cast<int>(r), 0, rows[r].r);
            content.cubesColor.set(static_cast<int>(r), 1, rows[r].g);
            content.cubesColor.set(static_cast<int>(r), 2, rows[r].b);
        }
        auto bytes = cubiloom::nrbf::NrbfWriter().write(
            cubiloom::nrbf::SaveRecords::makePicture(std::string(file.recordClass), content));
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(engine::AtomicFile::write(PaintFiles::Path(file), *bytes));
    };
    const engine::Color first{0.2f, 0.4f, 0.6f, 1}, third{0.1f, 0.9f, 0.3f, 1};
    // Three rows for 280 cells: cells 0 and 2 get colours, cell 1 is white and stays unpainted,
    // and cells 3 to 279 have no row and must keep their numbers.
    store({first, engine::Color::white(), third});
    openPicture(1);
    tap("loadPaintCBN_1Button");
    auto& cubes = picture(1)->cubes;
    EXPECT_TRUE(touched(*cubes[0]) && !numberShown(*cubes[0]));
    EXPECT_EQ(colourOf(*cubes[0]), first);
    EXPECT_TRUE(!touched(*cubes[1]) && numberShown(*cubes[1]));
    EXPECT_TRUE(touched(*cubes[2]) && !numberShown(*cubes[2]));
    EXPECT_EQ(colourOf(*cubes[2]), third);
    for (size_t i = 3; i < cubes.size(); ++i) ASSERT_TRUE(!touched(*cubes[i]) && numberShown(*cubes[i])) << i;

    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Has 300 rows for 280 cells, so the last 20 rows match no cell. All rows are grey, so the
    // check covers the full picture, and the cell count must not grow.
    store(std::vector<engine::Color>(300, grey));
    tw.world().loadSceneNow(scene::kGameScene);
    openPicture(1);
    tap("loadPaintCBN_1Button");
    ASSERT_EQ(picture(1)->cubes.size(), 280u);
    for (const auto& c : picture(1)->cubes) ASSERT_TRUE(touched(*c) && colourOf(*c) == grey);
}

TEST_F(ColorByNumber, ALoadWithoutAFileLeavesThePictureAsItWas) {
    openPicture(3);
    tap("loadPaintCBN_3Button");
    for (const auto& c : picture(3)->cubes) ASSERT_FALSE(touched(*c));
    // A load that finds no file must also leave the player in the paint visit, not just the cells
    // unchanged.
    EXPECT_TRUE(shown("paintHolder"));
}

}  // namespace
