// Slot files: the stream layout byte for byte, save and load of the ten slots, and the strict
// reading of files that are missing, of another slot or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "CharacterTestScene.h"
#include "characters/SaveEditorSlot.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

using namespace characters_test;
namespace nrbf = cubiloom::nrbf;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The slot stream assembled field by field from the record layout, independently of the writer.
Bytes layoutOf(int slot, const nrbf::EditorSlotContent& c) {
    // Object ids tie the stream together: 1 is the slot object, 2 the library, 3 the array of
    // types and 4 to 7 the four float arrays. An id written in one place has to match its other
    // uses further down, so a new field means changing the names, the type bytes, the references
    // and the arrays together.
    nrbf::test::StreamBuilder s;
    s.header();
    s.u8(12).i32(2).str(nrbf::NrbfWriter().libraryName());
    s.u8(5).i32(1).str(EditorSlotFile::ClassName(slot)).i32(5);
    for (const char* name :
         {"typeOfInstantiatedChild", "savedPositions", "savedRotations", "savedScale", "savedTexture"})
        s.str(name);
    // One 7 for each of the five names, then one element type for each: 8 for the first and 11 for
    // the other four. The same 8 and 11 come back in front of the values, where 8 goes with 32-bit
    // integers and 11 with floats.
    for (int i = 0; i < 5; ++i) s.u8(7);
    s.u8(8);
    for (int i = 0; i < 4; ++i) s.u8(11);
    // The library id again, equal to the 2 written after the leading 12.
    s.i32(2);
    // The object holds no values itself, only references 3 to 7 in the order of the names. The
    // arrays follow after it in that same order.
    for (int id = 3; id <= 7; ++id) s.u8(9).i32(id);
    s.u8(15).i32(3).i32(static_cast<std::int32_t>(c.typeOfInstantiatedChild.size())).u8(8);
    for (std::int32_t v : c.typeOfInstantiatedChild) s.i32(v);
    // Counts up through 4, 5, 6 and 7, so the order of the pointers in the loop decides which
    // field each array belongs to. Swapping two of them would still give a well-formed stream, but
    // with the values under the wrong names.
    int id = 4;
    for (const auto* values : {&c.savedPositions, &c.savedRotations, &c.savedScale, &c.savedTexture}) {
        s.u8(15).i32(id++).i32(static_cast<std::int32_t>(values->size())).u8(11);
        for (float v : *values) s.f32(v);
    }
    s.end();
    return s.bytes();
}

// A file that cannot be read comes back as no bytes. Two failed reads therefore compare equal, so
// a test that relies on the file being there has to check for that separately.
Bytes fileBytes(int slot) { return engine::AtomicFile::read(EditorSlotFile::Path(slot)).value_or(Bytes{}); }

// The assertion returns from this helper only. After a failed write the calling test is marked as
// failed but runs on.
void writeFile(int slot, const Bytes& bytes) {
    ASSERT_TRUE(engine::AtomicFile::write(EditorSlotFile::Path(slot), bytes));
}

// Scene with an editor whose character is `body`. The parts are the children of `body`, so
// whatever a test adds there is what the next save collects.
class SlotFiles : public CharacterScene {
protected:
    // Both objects belong to the world of the base fixture; these pointers only borrow them.
    StandInEditor* editor = nullptr;
    engine::GameObject* body = nullptr;

    // The base class goes first because `world()` and `assets()` are used right after it. The part
    // templates are bound before any test adds a part, and a non-empty result from the binding
    // stops the test before its body runs.
    void SetUp() override {
        CharacterScene::SetUp();
        body = &world().createObject("EditorBody");
        editor = &world().createObject("Editor").addComponent<StandInEditor>();
        ASSERT_TRUE(scene::bindPartTemplates(*editor, assets()).empty());
        editor->localPlayer = engine::Ref<engine::GameObject>(body);
    }

    // Adds one part under the body. Parts are appended as children, so the order of the calls is
    // the order of the parts in every saved array. The transform values are local to the body.
    engine::GameObject& addPart(std::string_view field, engine::Vec3 position, engine::Vec3 euler, engine::Vec3 scale,
                                engine::Color colour) {
        engine::GameObject& p = world().instantiate(templateNamed(field), body);
        p.transform().setLocalPosition(position);
        p.transform().setLocalEulerAngles(euler);
        p.transform().setLocalScale(scale);
        p.getComponent<engine::MeshRenderer>()->material().setColor(colour);
        return p;
    }
};

// The number is padded to two digits: 1 gives 01, while 10 stays 10. Numbers outside 1 to 10 give
// an empty name, checked just below and just above the range.
TEST_F(SlotFiles, FileNamesAndClassesOfTheSlots) {
    EXPECT_EQ(EditorSlotFile::FileName(1), "/editorSlot01.qov");
    EXPECT_EQ(EditorSlotFile::FileName(9), "/editorSlot09.qov");
    EXPECT_EQ(EditorSlotFile::FileName(10), "/editorSlot10.qov");
    EXPECT_EQ(EditorSlotFile::Path(4), engine::DataFolder::path() + "/editorSlot04.qov");
    EXPECT_EQ(EditorSlot10Data::ClassName(), "EditorSlot10Data");
    EXPECT_EQ(EditorSlotFile::FileName(0), "");
    EXPECT_EQ(EditorSlotFile::FileName(11), "");
}

TEST_F(SlotFiles, AnEmptyCharacterIsTheGoldenEmptyRecord) {
    // The body has no children yet, so all five arrays have length zero. Such a record still loads
    // as a value with empty arrays, which is different from the empty optional of a failed load.
    SaveEditorSlot1::SaveEditorSlot01Stuff(*editor);
    EXPECT_EQ(fileBytes(1), nrbf::test::goldenFile("slot1_empty.nrbf"));
    auto record = SaveEditorSlot1::LoadEditorSlot01Stuff();
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->typeOfInstantiatedChild.empty());
    EXPECT_TRUE(record->savedTexture.empty());
}

TEST_F(SlotFiles, ATwoPartCharacterIsByteExactToTheLayout) {
    // The layout assembled here reproduces the independently made golden file first.
    ASSERT_EQ(layoutOf(1, nrbf::test::twoParts()), nrbf::test::goldenFile("slot1_two_parts.nrbf"));

    addPart("eyes04_1GO", {0.25f, 1.5f, -0.4f}, {270, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 0, 0.25f, 1});
    addPart("horn02GO", {-0.5f, 2, 0}, {0, 90, 0}, {0.5f, 0.75f, 0.5f}, {0, 0.5f, 1, 1});
    SaveEditorSlot1::SaveEditorSlot01Stuff(*editor);

    // Built straight from the editor, not from the file. Nothing changes between the save and this
    // line, so its content is also what the file must hold.
    const EditorSlot1Data record(*editor);
    EXPECT_EQ(record.typeOfInstantiatedChild, (std::vector<std::int32_t>{4, 16}));
    EXPECT_EQ(record.savedPositions, (std::vector<float>{0.25f, 1.5f, -0.4f, -0.5f, 2, 0}));
    EXPECT_EQ(record.savedScale, (std::vector<float>{0.3f, 0.3f, 0.3f, 0.5f, 0.75f, 0.5f}));
    EXPECT_EQ(record.savedTexture, (std::vector<float>{1, 0, 0.25f, 0, 0.5f, 1}));
    // Angles are compared with a tolerance, since they pass through the transform. Three values
    // per part: index 0 is x of the first part, index 4 is y of the second (3 + 1).
    ASSERT_EQ(record.savedRotations.size(), 6u);
    EXPECT_NEAR(record.savedRotations[0], 270, 1e-3);
    EXPECT_NEAR(record.savedRotations[4], 90, 1e-3);
    // The expected bytes use the record's own angles instead of the literals above, because a byte
    // comparison leaves no room for a tolerance.
    EXPECT_EQ(fileBytes(1), layoutOf(1, record.Content()));
    // Slot 10's class name is one character longer.
    SaveEditorSlot10::SaveEditorSlot10Stuff(*editor);
    EXPECT_EQ(fileBytes(10), layoutOf(10, record.Content()));
}

TEST_F(SlotFiles, SaveThenLoadGivesBackTheSameArraysInPartOrder) {
    addPart("mouth03GO", {0, 1, -0.5f}, {10, 20, 30}, {1, 1, 1}, {0.1f, 0.2f, 0.3f, 1});
    addPart("beard01GO", {0.1f, 0.9f, -0.45f}, {0, 0, 0}, {0.6f, 0.6f, 0.6f}, {0.9f, 0.8f, 0.7f, 0.25f});
    addPart("weapon05GO", {0.6f, 1.2f, 0}, {-90, 0, -90}, {0.8f, 0.9f, 1.1f}, {0.5f, 0.5f, 0.5f, 1});
    SaveEditorSlot3::SaveEditorSlot03Stuff(*editor);
    auto record = SaveEditorSlot3::LoadEditorSlot03Stuff();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->typeOfInstantiatedChild, (std::vector<std::int32_t>{8, 12, 75}));
    EXPECT_EQ(record->typeOfInstantiatedChild[2], 75);
    // Skips the first two parts, 2 * 3 = 6 values, to reach the scale of the weapon.
    EXPECT_EQ(std::vector<float>(record->savedScale.begin() + 6, record->savedScale.end()),
              (std::vector<float>{0.8f, 0.9f, 1.1f}));
    // Alpha is not stored: three values per part.
    EXPECT_EQ(record->savedTexture, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f, 0.8f, 0.7f, 0.5f, 0.5f, 0.5f}));
    // Compared with what the editor reports now, not with the arguments of `addPart`, so the form
    // in which the transform returns an angle such as -90 does not matter. The equality is exact:
    // the file keeps the full 32-bit floats.
    EXPECT_EQ(record->savedPositions, editor->EditorPositionsOfChild());
    EXPECT_EQ(record->savedRotations, editor->EditorRotationsOfChild());
}

TEST_F(SlotFiles, EachSaveReplacesOnlyItsOwnSlotsFile) {
    // Every slot gets its own number as part type, so the ten files differ in content and a save
    // that landed in the wrong one would show.
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_TRUE(EditorSlotFile::Save(slot, contentOf({{slot, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}}})));
    }
    std::vector<Bytes> before;
    for (int slot = 1; slot <= 10; ++slot) before.push_back(fileBytes(slot));

    addPart("eyes01GO", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    SaveEditorSlot3::SaveEditorSlot03Stuff(*editor);
    // Moves the part that is already saved and adds a second, so the next save has to replace both
    // an old value and an old length.
    body->child(0).transform().setLocalPosition({2, 2, 2});
    addPart("eyes02GO", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    SaveEditorSlot3::SaveEditorSlot03Stuff(*editor);

    for (int slot = 1; slot <= 10; ++slot) {
        if (slot != 3) {
            EXPECT_EQ(fileBytes(slot), before[static_cast<size_t>(slot - 1)]) << "slot " << slot;
        }
    }
    auto three = SaveEditorSlot3::LoadEditorSlot03Stuff();
    ASSERT_TRUE(three.has_value());
    EXPECT_EQ(three->typeOfInstantiatedChild, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(three->savedPositions[0], 2.0f);
    // Comparing the whole file also shows that nothing of the earlier, shorter record is left in
    // it.
    EXPECT_EQ(fileBytes(3), layoutOf(3, three->Content()));
}

TEST_F(SlotFiles, AnotherSlotsFileLoadsNothingAndLogsNothing) {
    // One foreign file with a part and one without, so the refusal cannot depend on there being
    // parts to read.
    ASSERT_TRUE(EditorSlotFile::Save(2, contentOf({{5, {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}}})));
    ASSERT_TRUE(EditorSlotFile::Save(3, contentOf({})));
    for (int from : {2, 3}) {
        SCOPED_TRACE(from);
        // The bytes are a valid stream under slot 1's path; what gives them away is the class name
        // of the slot they were saved for.
        writeFile(1, fileBytes(from));
        engine::Log::clearCapture();
        EXPECT_FALSE(SaveEditorSlot1::LoadEditorSlot01Stuff().has_value());
        EXPECT_TRUE(tw.log().empty());
    }
    // The file itself is fine for the slot it was made for.
    EXPECT_TRUE(SaveEditorSlot2::LoadEditorSlot02Stuff().has_value());
}

TEST_F(SlotFiles, AMissingFileLogsOneLinePerAttempt) {
    // The capture is not cleared between the attempts, so the count goes from 1 to 2. The total of
    // two lines shows that nothing else was logged.
    EXPECT_FALSE(SaveEditorSlot7::LoadEditorSlot07Stuff().has_value());
    EXPECT_EQ(noLoadLines(), 1);
    EXPECT_FALSE(SaveEditorSlot7::LoadEditorSlot07Stuff().has_value());
    EXPECT_EQ(noLoadLines(), 2);
    EXPECT_EQ(tw.log().size(), 2u);
}

TEST_F(SlotFiles, DamagedFilesLoadNothingWithTheNoLoadLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Goes to the writer directly, because `EditorSlotFile::Save` refuses values such as NaN and
    // would leave no file to test with. The class name is that of slot 6, so these files are not
    // turned down silently as another slot's.
    auto written = [](nrbf::EditorSlotContent c) {
        return *nrbf::NrbfWriter().write(nrbf::SaveRecords::makeEditorSlot("EditorSlot6Data", std::move(c)));
    };
    auto good =
        contentOf({{3, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}}, {4, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}}});
    const Bytes whole = written(good);

    // Two parts need six values in each float array. This one has five positions, the next seven
    // texture values.
    auto shortPositions = good;
    shortPositions.savedPositions.pop_back();
    auto extraTexture = good;
    extraTexture.savedTexture.push_back(1);
    auto nanPosition = good;
    nanPosition.savedPositions[1] = nan;
    auto infiniteScale = good;
    infiniteScale.savedScale[5] = -inf;
    // The first array's length field claims far more entries than the file holds.
    Bytes hugeCount = whole;
    // Counts back from the end: 1 closing byte, four float arrays of 1 + 9 + 24 = 34 bytes, and
    // the type array of 1 + 9 + 8 = 18 bytes, 155 in all. This holds only for two parts, so
    // changing `good` means changing the sum; the assertion below catches a wrong offset.
    const size_t typesArray = whole.size() - (1 + 9 + 8) - 4 * (1 + 9 + 4 * 6) - 1;
    ASSERT_EQ(hugeCount[typesArray], 15);
    // The length follows the tag byte and the 4-byte id, at offsets 5 to 8 with the low byte
    // first. Changing its outer bytes turns 2 into 0x7F0000FF, or 2130706687, which is still
    // positive.
    hugeCount[typesArray + 5] = 0xFF;
    hugeCount[typesArray + 8] = 0x7F;

    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))},
        {"not a stream", Bytes(64, 0x5A)},
        {"a float array one short", written(shortPositions)},
        {"a float array one long", written(extraTexture)},
        {"a position that is not a number", written(nanPosition)},
        {"an infinite scale", written(infiniteScale)},
        {"a length beyond the bytes left", hugeCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(6, c.bytes);
        // Cleared for each case, so exactly one line has to come from this load.
        engine::Log::clearCapture();
        EXPECT_FALSE(SaveEditorSlot6::LoadEditorSlot06Stuff().has_value());
        EXPECT_EQ(noLoadLines(), 1);
    }
    // The undamaged bytes load from the same path, so the refusals above come from the damage
    // alone.
    writeFile(6, whole);
    EXPECT_TRUE(SaveEditorSlot6::LoadEditorSlot06Stuff().has_value());
}

TEST_F(SlotFiles, AFailedSaveKeepsTheOldCharacterAndSaysSo) {
    engine::GameObject& part = addPart("eyes03GO", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0.2f, 0.4f, 0.6f, 1});
    SaveEditorSlot8::SaveEditorSlot08Stuff(*editor);
    const Bytes saved = fileBytes(8);
    // Without this, the later comparisons with `saved` would also pass if no file had ever been
    // written.
    ASSERT_FALSE(saved.empty());

    // A value the load would refuse is never written over a good file.
    part.transform().setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 1, 0});
    engine::Log::clearCapture();
    SaveEditorSlot8::SaveEditorSlot08Stuff(*editor);
    EXPECT_EQ(fileBytes(8), saved);
    EXPECT_TRUE(tw.logged("/editorSlot08.qov is left as it was"));
    auto record = SaveEditorSlot8::LoadEditorSlot08Stuff();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->typeOfInstantiatedChild, (std::vector<std::int32_t>{3}));

    // An editor without its character saves nothing rather than an empty character.
    editor->localPlayer.reset();
    SaveEditorSlot8::SaveEditorSlot08Stuff(*editor);
    EXPECT_EQ(fileBytes(8), saved);
    // Restored because the last step builds a record from this editor again.
    editor->localPlayer = engine::Ref<engine::GameObject>(body);

    // A data folder that cannot be written: the failure is logged, not reported as a save.
    const std::string blocker = tw.dataDir() + "/not-a-folder";
    // An ordinary file stands where a parent folder would have to be, so the path below it cannot
    // be created, whatever rights the test runs with. The temporary stream closes at the end of
    // this statement.
    std::ofstream(blocker) << "x";
    engine::DataFolder::setPath(blocker + "/slots");
    // A finite position again, so the folder is the only reason left for the save to fail.
    part.transform().setLocalPosition({0, 1, 0});
    engine::Log::clearCapture();
    EXPECT_FALSE(EditorSlotFile::Save(8, EditorSlot8Data(*editor).Content()));
    EXPECT_TRUE(tw.logged("the character was not saved"));
    // Has to come before the read: the slot path is built from the current data folder, and
    // `saved` lies in the old one.
    engine::DataFolder::setPath(tw.dataDir());
    EXPECT_EQ(fileBytes(8), saved);
}

TEST_F(SlotFiles, ChildrenWithoutThePartComponentAreNoParts) {
    addPart("eyes01GO", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    // Placed between the two parts, so code that mixed up child index and part index would go
    // wrong at the mouth. The child count is 3, but the arrays hold 2 * 3 = 6 values.
    world().createObject("Marker", body);
    addPart("mouth01GO", {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    EXPECT_EQ(editor->GetCountOfChildren(), 3);
    const EditorSlot4Data record(*editor);
    EXPECT_EQ(record.typeOfInstantiatedChild, (std::vector<std::int32_t>{1, 6}));
    EXPECT_EQ(record.savedPositions.size(), 6u);
    EXPECT_EQ(record.savedTexture.size(), 6u);
}

}  // namespace
