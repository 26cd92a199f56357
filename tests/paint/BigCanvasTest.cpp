// The big canvas: the memory-space chooser, the size dialog and its rules, the canvas it makes,
// saving into and loading from each memory space, and a load that finds nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "PaintVisit.h"
#include "controller/PlayerInteractionLink.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "paint/MemorySpaces.h"
#include "paint/PaintFiles.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/InputField.h"

namespace {

using paint_test::PaintVisit;

// Drives the big canvas through the game's own menus with scripted taps, then checks both the
// controls shown and the state of the generator. A visit starts with open(), which picks a memory
// space, and goes on with create() or a tap on the load button. Files outlive a scene reload
// within a test, which is how a later visit can load what an earlier one saved.
class BigCanvas : public PaintVisit {
protected:
    // Looked up anew on each call, because several tests reload the scene; a reference taken from
    // it is good until the next loadSceneNow.
    LevelPaintX_XGenerator* big() { return LevelPaintX_XGenerator::instance.get(); }
    // Pads to the two digits the button names use: 3 gives "03", 10 stays "10".
    std::string nn(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // Starts from the main menu, so a test that opens a second space has to reload the scene
    // first. A failed ASSERT in here leaves this helper, not the test that called it.
    void open(int space) {
        script("wait 0.1\ntap playButton\ntap paintButton\ntap paintX_XPlayButton\n");
        ASSERT_TRUE(shown("paintX_XMemorySpaceHolder"));
        tap("paintPlayMemorySpace" + nn(space) + "Button");
        ASSERT_NE(big(), nullptr);
        // The tutorial of a first visit is not in the way.
        tw.settings().setInt("PaintTutorial", 11);
        script("wait 0.1\n");
    }
    // The size dialog with these texts typed (none typed for an empty one), then its create button.
    void create(const std::string& width, const std::string& height) {
        // Works once per visit: this button disappears as soon as a canvas exists, so another
        // canvas needs a fresh scene.
        tap("createPaintX_XButton");
        if (!width.empty()) script("type createPatternX_XWidthInputField " + width + "\n");
        if (!height.empty()) script("type createPatternX_XHeightInputField " + height + "\n");
        tap("createPatternButton");
    }
    std::string fieldText(const std::string& name) { return object(name).getComponent<engine::InputField>()->text(); }
};

TEST_F(BigCanvas, TheChooserOpensASpaceWithoutACanvasAndItsBackButtonReturnsToTheModeMenu) {
    script("wait 0.1\ntap playButton\ntap paintButton\ntap paintX_XPlayButton\n");
    EXPECT_EQ(gm().maxCamOffsetZ, 201);
    EXPECT_FALSE(shown("paint10_10PlayButton") || shown("paintCBNButton") || shown("patternPlayButton"));
    tap("backFromBigPaintMode");
    EXPECT_FALSE(shown("paintX_XMemorySpaceHolder"));
    EXPECT_TRUE(shown("patternPlayButton") && shown("paintButton"));
    EXPECT_FALSE(shown("paintX_XPlayButton") || shown("paint10_10PlayButton") || shown("paintCBNButton"));

    // The back button ended in the mode menu with the paint modes folded away, so the way in
    // starts again at paintButton.
    tap("paintButton");
    tap("paintX_XPlayButton");
    tap("paintPlayMemorySpace03Button");
    script("wait 0.1\n");
    EXPECT_EQ(gm().paintX_XMode, 3);
    EXPECT_TRUE(gm().isPaintGameStarted);
    EXPECT_TRUE(shown("paintHolder") && shown("createPaintX_XButton") && shown("rasterXOnOffButton"));
    EXPECT_FALSE(shown("loadPaintX_X_03Button")) << "no file yet";
    EXPECT_FALSE(shown("paintX_XMemorySpaceHolder"));
    // An opened space without a canvas is told by no cubes and a width of 0; no save button may
    // show in that state.
    EXPECT_TRUE(big()->cubes.empty());
    EXPECT_EQ(big()->width, 0);
    for (const PaintFile& f : PaintFiles::All()) EXPECT_FALSE(shown(PaintScreens::SaveButtonName(f))) << f.key;
    tap("paintExitButton");
    EXPECT_FALSE(shown("paintYesExitAndSaveButton")) << "nothing to save yet";
}

TEST_F(BigCanvas, SizeTextsAreReadAsWholeNumbersLimitedToOneToAHundred) {
    struct Case {
        const char* text;
        int side;
        const char* after;  // the field's text after the creation
    };
    // Readable numbers are clamped to 1..100 and the typed text stays. Text that gives no 32-bit
    // int counts as 10, and "10" is written into the field. So 2147483648, one above the largest
    // int, gives 10 and not 100, while -2147483648 still fits and is clamped to 1.
    const Case cases[] = {
        {"", 10, "10"},
        {"250", 100, "250"},
        {"100", 100, "100"},
        {"99", 99, "99"},
        {"1", 1, "1"},
        {"0", 1, "0"},
        {"-7", 1, "-7"},
        {"-", 10, "10"},
        {"2147483648", 10, "10"},
        {"-2147483648", 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        auto& input = tw.world().createObject("field").addComponent<engine::InputField>();
        input.setText(c.text);
        EXPECT_EQ(PaintScreens::CanvasSide(&input), c.side) << "'" << c.text << "'";
        EXPECT_EQ(input.text(), c.after) << "'" << c.text << "'";
    }
}

TEST_F(BigCanvas, EmptyFieldsMakeATenByTenCanvasAndFillTheFields) {
    open(1);
    create("", "");
    EXPECT_EQ(big()->cubes.size(), 100u);
    EXPECT_EQ(fieldText("createPatternX_XWidthInputField"), "10");
    EXPECT_EQ(fieldText("createPatternX_XHeightInputField"), "10");
    EXPECT_FALSE(shown("createPaintX_XHolder") || shown("createPaintX_XButton"));
    EXPECT_TRUE(shown("savePaintX_X_01Button"));
    // With a canvas present the exit dialog offers to save, unlike the exit from an empty space.
    tap("paintExitButton");
    EXPECT_TRUE(shown("paintYesExitAndSaveButton"));
}

TEST_F(BigCanvas, TheDialogMakesTheChosenCanvasWithItsRaster) {
    struct Case {
        const char* w;
        const char* h;
        int width, height;
    };
    // One size inside the limits, one beyond both ends (250 becomes 100, -7 becomes 1), and the
    // smallest canvas.
    for (const Case& c : {Case{"37", "12", 37, 12}, Case{"250", "-7", 100, 1}, Case{"1", "1", 1, 1}}) {
        SCOPED_TRACE(std::string(c.w) + " x " + c.h);
        tw.world().loadSceneNow(scene::kGameScene);
        open(5);
        create(c.w, c.h);
        LevelPaintX_XGenerator& b = *big();
        ASSERT_EQ(b.cubes.size(), static_cast<size_t>(c.width * c.height));
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        // There are width - 1 lines one way and height - 1 the other: 37 x 12 gives 36 + 11 = 47,
        // and 1 x 1 gives none.
        EXPECT_EQ(b.sizeOfRasterList, c.width + c.height - 2);
        EXPECT_EQ(b.raster.size(), static_cast<size_t>(c.width + c.height - 2));
        // Cells run from x = 0 and z = 1, so the last cube of 37 x 12 stands at x = 36, z = 12.
        const engine::Vec3 last = b.cubes.back()->transform().position();
        EXPECT_EQ(b.cubes.front()->transform().position(), (engine::Vec3{0, 0.5f, 1}));
        EXPECT_EQ(last, (engine::Vec3{static_cast<float>(c.width - 1), 0.5f, static_cast<float>(c.height)}));
        EXPECT_TRUE(shown("savePaintX_X_05Button"));
        // The raster button hides and shows the lines; on a 1 x 1 canvas it only flips the flag.
        tap("rasterXOnOffButton");
        EXPECT_FALSE(b.isRasterOn);
        for (const auto& line : b.raster) EXPECT_FALSE(line->activeSelf());
        tap("rasterXOnOffButton");
        EXPECT_TRUE(b.isRasterOn);
    }
}

TEST_F(BigCanvas, EachMemorySpaceSavesToItsOwnFileAndLoadsItBackInALaterVisit) {
    for (const MemorySpace& space : MemorySpaces::Rows()) {
        SCOPED_TRACE(space.number);
        tw.world().loadSceneNow(scene::kGameScene);
        open(space.number);
        // Each space gets a canvas of its own size, so a load from the wrong file shows.
        create(std::to_string(space.number), "3");
        const int colour = space.number;
        // Sets the colour through the player's link instead of a palette button; the space's
        // number doubles as the palette index.
        character().getComponent<PlayerInteractionLink>()->PaintPaletteColour(colour);
        settle();
        hop('W');
        // Compares addresses, so space.file() has to refer to the very entry in PaintFiles::All(),
        // not to a copy.
        for (const PaintFile& f : PaintFiles::All())
            EXPECT_EQ(shown(PaintScreens::SaveButtonName(f)), &f == &space.file()) << f.key;
        tap(space.saveButton);
        EXPECT_TRUE(shown("paintSavingImage"));
        EXPECT_TRUE(PaintFiles::Exists(space.file()));
    }
    // Loading waits until every space has been saved, so a save that overwrote another space's
    // file would show here.
    for (const MemorySpace& space : MemorySpaces::Rows()) {
        SCOPED_TRACE(space.number);
        tw.world().loadSceneNow(scene::kGameScene);
        open(space.number);
        EXPECT_TRUE(shown(space.loadButton));
        tap(space.loadButton);
        LevelPaintX_XGenerator& b = *big();
        ASSERT_EQ(b.cubes.size(), static_cast<size_t>(space.number * 3));
        EXPECT_EQ(b.width, space.number);
        EXPECT_EQ(b.height, 3);
        // Width + height - 2 with a height of 3: space 4 has 4 + 3 - 2 = 5 lines.
        EXPECT_EQ(b.sizeOfRasterList, space.number + 1);
        // The first hop painted the cell at (0, 1); the next one stayed white.
        EXPECT_TRUE(touched(*b.cubes[0]));
        // The height of 3 keeps this index in range even for space 1, whose canvas is one cell
        // wide.
        EXPECT_FALSE(touched(*b.cubes[1]));
        EXPECT_FALSE(shown("createPaintX_XButton") || shown(space.loadButton));
        EXPECT_TRUE(shown(space.saveButton));
    }
}

TEST_F(BigCanvas, ALoadedCellIsUntouchedOnlyWhenStoredExactlyWhite) {
    cubiloom::nrbf::CanvasContent saved;
    // Five floats per cell: x, z, red, green, blue. The cells are (0, 1) in pure white, (1, 1)
    // with blue at 0.999 and (0, 2) in a colour.
    saved.savedCubeData = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0.999f, 0, 2, 0.2f, 0.4f, 0.6f};
    saved.savedWidth = 2;
    saved.savedHeight = 2;
    ASSERT_TRUE(PaintFiles::SaveCanvas(MemorySpaces::Of(9)->file(), saved));
    open(9);
    tap("loadPaintX_X_09Button");
    LevelPaintX_XGenerator& b = *big();
    // One cube per stored cell, not width x height: the 2 x 2 size would call for four.
    ASSERT_EQ(b.cubes.size(), 3u);
    EXPECT_FALSE(touched(*b.cubes[0]));
    EXPECT_TRUE(touched(*b.cubes[1]));
    EXPECT_TRUE(touched(*b.cubes[2]));
    EXPECT_EQ(colourOf(*b.cubes[2]), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(b.cubes[2]->transform().position(), (engine::Vec3{0, 0.5f, 2}));
    // The raster follows the saved size, 2 + 2 - 2, whatever the number of cells stored.
    EXPECT_EQ(b.sizeOfRasterList, 2);
}

TEST_F(BigCanvas, ALoadThatFindsNothingKeepsTheCreateAndLoadButtonsAndSaysSo) {
    const PaintFile& file = MemorySpaces::Of(4)->file();
    // Three bytes make a file that exists but holds no canvas: the load button shows because of
    // the file, and the load then fails.
    ASSERT_TRUE(engine::AtomicFile::write(PaintFiles::Path(file), std::vector<uint8_t>{1, 2, 3}));
    open(4);
    ASSERT_TRUE(shown("loadPaintX_X_04Button"));
    tap("loadPaintX_X_04Button");
    EXPECT_TRUE(shown("paintLoadFailedImage"));
    EXPECT_TRUE(big()->cubes.empty());
    EXPECT_TRUE(shown("createPaintX_XButton") && shown("loadPaintX_X_04Button"));
    EXPECT_FALSE(shown("savePaintX_X_04Button"));
    // The failure notice goes away by itself, without a tap.
    script("wait 1.6\n");
    EXPECT_FALSE(shown("paintLoadFailedImage") || shown("paintExitOptionsBG"));
    // A new canvas can still be made.
    create("4", "4");
    EXPECT_EQ(big()->cubes.size(), 16u);
}

TEST_F(BigCanvas, SaveAndExitOverAnExistingSpaceAsksFirstAndThenLeaves) {
    open(7);
    create("5", "5");
    tap("savePaintX_X_07Button");
    script("wait 1.1\n");
    // The first save found no file and went straight through; this one finds that file and has to
    // ask.
    tap("savePaintX_X_07Button");
    EXPECT_TRUE(shown("paintSaveAndOverrideHolder"));
    tap("paintNoSaveAndGoBackButton");
    tap("paintExitButton");
    // Declining kept the canvas and the visit, so leaving with a save meets the same question
    // again.
    tap("paintYesExitAndSaveButton");
    EXPECT_TRUE(shown("paintSaveAndOverrideHolder")) << "the file exists";
    const engine::Ref<GameManager> before(&gm());  // a handle: the next controller may reuse the address
    tap("paintSaveAndOverrideButton");
    EXPECT_TRUE(shown("paintSavingImage"));
    script("wait 2.3\n");
    // The handle turns null once the old controller is destroyed, and a set instance shows that a
    // new one took its place.
    EXPECT_TRUE(!before && GameManager::instance) << "the visit ended with a reload";
    EXPECT_TRUE(PaintFiles::LoadCanvas(MemorySpaces::Of(7)->file()).has_value());
}

}  // namespace
