// Saving a fixed canvas from its paint screen and loading it back: the file the save writes, the
// overwrite question, save and exit, a failed save, and a load that finds nothing to load.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "PaintVisit.h"
#include "paint/PaintFiles.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "player/PlayerInteraction.h"

namespace {

using paint_test::PaintVisit;

// The tests save and load the 10 x 10 canvas through the buttons of its paint screen and check the
// file, the panels shown and whether the visit ends. This type is a copy of what a cell shows,
// taken by value, so a painting can be compared after its canvas is gone. A first save writes at
// once, while with a file already there the save waits for an answer. The waits step past the
// times at which the saving panel closes and the game leaves.
struct Cell {
    engine::Vec3 position;
    engine::Color colour;
    bool touched;
};

class PaintSave : public PaintVisit {
protected:
    const PaintFile& tenFile() { return *PaintFiles::Find("2_2"); }
    std::optional<std::vector<uint8_t>> fileBytes() { return engine::AtomicFile::read(PaintFiles::Path(tenFile())); }
    std::vector<Cell> cells(int side) {
        std::vector<Cell> out;
        for (const auto& c : builder(side)->cubes)
            out.push_back({c->transform().position(), colourOf(*c), touched(*c)});
        return out;
    }
    // A few cells painted: two palette colours, pure white, and one painted then erased.
    void paintSome() {
        // The route on the canvas: (0, 1) and (0, 2) in colour 4, (1, 2) and (2, 2) in colour 12,
        // (2, 3) in white, then back to (2, 2) with the eraser. As indices, 10 * (z - 1) + x,
        // these are 0, 10, 11, 12 and 22, with 12 blank at the end.
        settle();
        tap("colorPaint1_4");
        hop('W');
        hop('W');
        tap("colorPaint1_12");
        hop('D');
        hop('D');
        // White set directly on the player marks the cell as painted, though its colour is that of
        // a blank one.
        character().getComponent<PlayerInteraction>()->SetIndividualColor(255, 255, 255);
        hop('W');
        tap("deleteColorButton");
        hop('S');
    }
    // A handle, not an address: the reloaded controller may take the old one's place in memory.
    bool leftWithinSeconds(double seconds) {
        // The Ref turns empty when the old GameManager is destroyed, and the second condition asks
        // that a new one has taken over.
        const engine::Ref<GameManager> before(&gm());
        script("wait " + std::to_string(seconds) + "\n");
        return !before && GameManager::instance;
    }
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PaintSave, TheFirstSaveOfAFreshCanvasWritesItsHundredCellsRowByRow) {
    enter(10);
    tap("savePaint2_2Button");
    EXPECT_TRUE(shown("paintExitOptionsBG") && shown("paintSavingImage"));
    EXPECT_FALSE(shown("paintSaveAndOverrideHolder"));
    auto saved = PaintFiles::LoadCanvas(tenFile());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->savedCubeData.size(), 500u);
    // Cell 37 is stored as x 7, z 4 and three ones for white, at floats 185 to 189.
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(saved->savedCubeData[5 * i], static_cast<float>(i % 10));
        EXPECT_EQ(saved->savedCubeData[5 * i + 1], static_cast<float>(i / 10 + 1));
        for (size_t k = 2; k < 5; ++k) EXPECT_EQ(saved->savedCubeData[5 * i + k], 1.0f);
    }
    EXPECT_EQ(saved->savedWidth, 10);
    EXPECT_EQ(saved->savedHeight, 10);
    script("wait 1.05\n");
    EXPECT_FALSE(shown("paintExitOptionsBG") || shown("paintSavingImage"));
}

TEST_F(PaintSave, ALoadInALaterVisitRebuildsThePaintingBitForBit) {
    enter(10);
    paintSome();
    const std::vector<Cell> painted = cells(10);
    ASSERT_TRUE(painted[0].touched && painted[10].touched && painted[11].touched && painted[22].touched);
    ASSERT_FALSE(painted[12].touched) << "erased";
    ASSERT_EQ(painted[22].colour, engine::Color::white());
    tap("savePaint2_2Button");
    script("wait 1.05\n");
    tap("paintExitButton");
    tap("paintYesExitButton");
    script("wait 1.1\n");
    ASSERT_FALSE(builder(10)) << "the visit ended";

    enter(10);
    tap("loadPaint2_2Button");
    const std::vector<Cell> loaded = cells(10);
    ASSERT_EQ(loaded.size(), painted.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i].position, painted[i].position);
        // Steps through r, g, b and a from the address of r, so Color has to hold them as four
        // floats in that order with no gap.
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(sameBits((&loaded[i].colour.r)[k], (&painted[i].colour.r)[k]));
        // Pure white counts as painted until it is loaded again.
        EXPECT_EQ(loaded[i].touched, i == 22 ? false : painted[i].touched);
    }
    EXPECT_EQ(loaded[10].colour, (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(loaded[11].colour, (engine::Color{0, 0.5019f, 0.749f, 1}));
    EXPECT_EQ(builder(10)->sizeOfRasterList, 18);
    EXPECT_TRUE(builder(10)->isRasterOn);
    // The loaded cells are cells like the first: landing on one with the eraser blanks it.
    settle();
    tap("deleteColorButton");
    // The first hop from the start lands on cubes[0], cell (0, 1), which was loaded in colour 4.
    hop('W');
    EXPECT_EQ(colourOf(*builder(10)->cubes[0]), engine::Color::white());
}

TEST_F(PaintSave, ASecondSaveAsksFirstAndBackKeepsTheOldFile) {
    enter(10);
    tap("savePaint2_2Button");
    script("wait 1.05\n");
    const auto first = fileBytes();
    settle();
    tap("colorPaint1_1");
    hop('W');
    tap("savePaint2_2Button");
    EXPECT_TRUE(shown("paintExitOptionsBG") && shown("paintSaveAndOverrideHolder"));
    EXPECT_FALSE(shown("paintSavingImage"));
    EXPECT_EQ(fileBytes(), first);
    tap("paintNoSaveAndGoBackButton");
    EXPECT_FALSE(shown("paintExitOptionsBG") || shown("paintSaveAndOverrideHolder"));
    EXPECT_EQ(fileBytes(), first);
    tap("savePaint2_2Button");
    tap("paintSaveAndOverrideButton");
    EXPECT_TRUE(shown("paintSavingImage"));
    EXPECT_FALSE(shown("paintSaveAndOverrideHolder"));
    auto saved = PaintFiles::LoadCanvas(tenFile());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->savedCubeData[2], 0.99f) << "the painted cell";
    EXPECT_FALSE(leftWithinSeconds(2)) << "a plain save does not leave";
}

TEST_F(PaintSave, SaveAndExitWritesAndLeavesAfterTheSave) {
    enter(10);
    tap("paintExitButton");
    tap("paintYesExitAndSaveButton");
    EXPECT_TRUE(PaintFiles::Exists(tenFile()));
    EXPECT_TRUE(shown("paintSavingImage"));
    EXPECT_FALSE(shown("paintExitOptionsHolder"));
    // The waits of 1.05 s and then 0.1 s stand on either side of the 1.1 s mark: after the first
    // the panel has closed, and only after the second is the visit ending.
    script("wait 1.05\n");
    EXPECT_FALSE(shown("paintSavingImage"));
    EXPECT_FALSE(shown("deathImage"));
    script("wait 0.1\n");
    EXPECT_TRUE(shown("deathImage")) << "1.1 s after the save the visit ends";
    EXPECT_TRUE(leftWithinSeconds(1.05));
}

TEST_F(PaintSave, SaveAndExitOverAFileAsksAndBackStaysForGood) {
    enter(10);
    tap("savePaint2_2Button");
    script("wait 1.05\n");
    tap("paintExitButton");
    tap("paintYesExitAndSaveButton");
    EXPECT_TRUE(shown("paintSaveAndOverrideHolder"));
    tap("paintNoSaveAndGoBackButton");
    // The flag is kept while the question is open; if the way back did not clear it, the plain
    // save that follows would end the visit.
    EXPECT_FALSE(gm().saveAndExitIsClicked);
    tap("savePaint2_2Button");
    tap("paintSaveAndOverrideButton");
    // 2.5 s is longer than the 2.2 s within which a real save and exit leaves at the end of this
    // test.
    EXPECT_FALSE(leftWithinSeconds(2.5)) << "the answer back cleared save and exit";

    tap("paintExitButton");
    tap("paintYesExitAndSaveButton");
    tap("paintSaveAndOverrideButton");
    EXPECT_TRUE(leftWithinSeconds(2.2));
}

TEST_F(PaintSave, AFailedSaveSaysSoAndDoesNotLeave) {
    enter(10);
    // A folder that is not empty stands under the file's name: no file can be put in its place.
    std::filesystem::create_directories(PaintFiles::Path(tenFile()) + "/kept");
    tap("paintExitButton");
    tap("paintYesExitAndSaveButton");
    // The failure shows at once, with no overwrite question: a folder under the file's name does
    // not count as a saved painting.
    EXPECT_TRUE(shown("paintSaveFailedImage"));
    EXPECT_FALSE(shown("paintSavingImage"));
    EXPECT_TRUE(tw.logged("the painting was not saved"));
    EXPECT_FALSE(leftWithinSeconds(4));
    EXPECT_FALSE(shown("paintSaveFailedImage"));
    EXPECT_TRUE(std::filesystem::is_directory(PaintFiles::Path(tenFile()) + "/kept"));
}

TEST_F(PaintSave, ALoadWithNothingToLoadLeavesTheCanvasAsItWas) {
    enter(10);
    settle();
    tap("colorPaint1_2");
    hop('W');
    // The addresses are only compared, not followed: the same ones in the same order mean that the
    // load left the cells in place.
    const std::vector<engine::GameObject*> before = [&] {
        std::vector<engine::GameObject*> v;
        for (const auto& c : builder(10)->cubes) v.push_back(c.get());
        return v;
    }();
    engine::Log::clearCapture();
    tap("loadPaint2_2Button");
    EXPECT_TRUE(tw.logged("no load possible"));
    ASSERT_EQ(builder(10)->cubes.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(builder(10)->cubes[i].get(), before[i]);
    EXPECT_TRUE(touched(cell(10, 0, 1)));

    // A damaged file: the same.
    ASSERT_TRUE(engine::AtomicFile::write(PaintFiles::Path(tenFile()), std::string_view("not a record")));
    // The first load logged the same line, so the capture has to be cleared for this one to count.
    engine::Log::clearCapture();
    tap("loadPaint2_2Button");
    EXPECT_TRUE(tw.logged("no load possible"));
    EXPECT_EQ(builder(10)->cubes[0].get(), before[0]);
    EXPECT_EQ(builder(10)->sizeOfRasterList, 18);
}

}  // namespace
