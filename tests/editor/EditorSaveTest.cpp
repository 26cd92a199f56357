// Naming the character, saving it into its slot (the overwrite question, the saving image, a
// save that fails), the exit dialog's save choices with their timeline, and loading a slot
// without growing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorSlotFile.h"
#include "characters/PartCatalogue.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/ChildProcess.h"
#include "support/FaultyFolder.h"

namespace {

using editor_test::EditorVisit;

// The tutorial is set past its save step, so that a save does not move it; the tests about that
// step write 5 again before they enter.
class EditorSave : public EditorVisit {
protected:
    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
    }
    // Goes through the real buttons. The body then has one part, whose type code 1 is what the
    // saved files are checked for.
    void enterWithAPart(int slot) {
        enterAndSettle(slot);
        tap("openEyesScrollViewButton");
        tap("eyes01Button");
        tap("backFromObjectScrollViewButton");
    }
    void name(const std::string& text) {
        object("setEditorCharNameInputField").getComponent<engine::InputField>()->setText(text);
        tap("setCharacterNameButton");
    }
    bool fileOf(int slot) { return std::filesystem::exists(EditorSlotFile::Path(slot)); }
    std::string savingText() { return object("editorSavingText").getComponent<engine::Text>()->text(); }
};

TEST_F(EditorSave, TheNameRulesTakeOnlyNamesThatAreNotBlankAndAtMost27Characters) {
    enterAndSettle(2);
    struct Case {
        std::string name;
        bool stored, tooLong;
    };
    // Both limits are tried on each side: 20 spaces are refused and 21 stored, 27 characters
    // stored and 28 refused. The length counts characters, not bytes; the two accented letters
    // take two bytes each in UTF-8, which accounts for the two extra bytes.
    const Case cases[] = {
        {"", false, false},
        {std::string(1, ' '), false, false},
        {std::string(7, ' '), false, false},
        {std::string(8, ' '), false, false},
        {std::string(20, ' '), false, false},
        {std::string(21, ' '), true, false},
        {" Ada ", true, false},
        {std::string(27, 'x'), true, false},
        {std::string(28, 'y'), false, true},
        {"\u00c9l\u00e8ve " + std::string(21, 'z'), true, false},  // 27 characters in 29 bytes
        {"Bo", true, false},
    };
    // kept carries the last accepted name from case to case, beginning with the slot's name before
    // any input. After a refusal the setting must still hold it.
    std::string kept = tw.settings().getString("EditorSlot2Name");
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.name + "'");
        name(c.name);
        if (c.stored) kept = c.name;
        EXPECT_EQ(tw.settings().getString("EditorSlot2Name"), kept);
        // Exactly one of the two images shows after each tap. The extra text belongs to the
        // too-long case alone, not to blank names.
        EXPECT_EQ(shown("charNameCheckmarkImage"), c.stored);
        EXPECT_EQ(shown("charNameNotWorkingImage"), !c.stored);
        EXPECT_EQ(shown("charNameTooLongText"), c.tooLong);
    }
    EXPECT_EQ(tw.settings().getString("EditorSlot1Name"), "Player 1") << "only the visit's slot";
}

TEST_F(EditorSave, SavingWritesTheSlotShowsTheSavingImageForASecondAndAsksBeforeOverwriting) {
    // Puts the tutorial back to its save step, which the first save below moves on to 6.
    tw.settings().setInt("EditorTutorial", 5);
    enterWithAPart(1);
    tap("editorSave01Button");
    ASSERT_TRUE(fileOf(1));
    EXPECT_EQ(EditorSlotFile::Load(1)->typeOfInstantiatedChild, std::vector<std::int32_t>{1});
    EXPECT_TRUE(shown("editorSavingImage") && shown("exitOptionsBG"));
    EXPECT_EQ(savingText(), EditorScreens::kSavingText);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 6);
    tw.advance(1.05);
    EXPECT_FALSE(shown("editorSavingImage") || shown("exitOptionsBG"));
    EXPECT_NE(builder(), nullptr) << "a plain save stays in the editor";

    // A second part, then save: the question first; no keeps the old file, yes writes.
    tap("openMouthScrollViewButton");
    tap("mouth01Button");
    tap("backFromObjectScrollViewButton");
    tap("editorSave01Button");
    EXPECT_TRUE(shown("editorSaveAndOverrideHolder") && shown("exitOptionsBG"));
    EXPECT_FALSE(shown("editorSavingImage"));
    tap("editorNoSaveAndGoBackButton");
    EXPECT_FALSE(shown("editorSaveAndOverrideHolder") || shown("exitOptionsBG"));
    // Still one part in the file although the body has two: the question alone writes nothing.
    EXPECT_EQ(EditorSlotFile::Load(1)->typeOfInstantiatedChild.size(), 1u);
    tap("editorSave01Button");
    tap("editorSaveAndOverrideButton");
    EXPECT_FALSE(shown("editorSaveAndOverrideHolder"));
    EXPECT_TRUE(shown("editorSavingImage"));
    // The codes stand in the order in which the parts were added: eyes 1, then mouth 6.
    EXPECT_EQ(EditorSlotFile::Load(1)->typeOfInstantiatedChild, (std::vector<std::int32_t>{1, 6}));
}

TEST_F(EditorSave, OnlySlotOnesSaveTakesTheTutorialsSaveStepAnsweredOrNot) {
    tw.settings().setInt("EditorTutorial", 5);
    enterWithAPart(3);
    tap("editorSave03Button");
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 5);
    screens().EditorSave(1);  // a file already there: the question, then no
    ASSERT_TRUE(EditorSlotFile::Save(1, {}));
    screens().EditorSave(1);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 6);
}

TEST_F(EditorSave, SaveAndExitWritesHidesTheSavingImageAtOneSecondAndLeavesAfterIt) {
    enterWithAPart(6);
    tap("editorExitButton");
    tap("editorYesExitSave06Button");
    // Taken right after the tap. Each advance below subtracts the time already passed since then,
    // so the checks fall at 1.02, 1.12 and 2.15 s and rounding to whole frames does not add up.
    const double at = engine::Time::time();
    EXPECT_TRUE(fileOf(6));
    EXPECT_TRUE(gm().saveAndExitIsClicked);
    EXPECT_FALSE(shown("exitOptionsHolder"));
    EXPECT_TRUE(shown("editorSavingImage"));
    tw.advance(1.02 - (engine::Time::time() - at));
    EXPECT_FALSE(shown("editorSavingImage"));
    EXPECT_FALSE(shown("deathImage"));
    tw.advance(1.12 - (engine::Time::time() - at));
    EXPECT_TRUE(shown("deathImage")) << "the shared end of a visit at 1.1 s";
    EXPECT_NE(builder(), nullptr);
    tw.advance(2.15 - (engine::Time::time() - at));
    EXPECT_EQ(builder(), nullptr) << "the game scene is loaded again at 2.1 s";
    EXPECT_EQ(tw.settings().getInt("PlayerSelect"), 1) << "save and exit selects nothing";
}

TEST_F(EditorSave, SaveSelectAndExitSelectsTheSlotEvenWhenTheOverwriteIsDeclined) {
    // An empty record is enough to make the save ask, and its empty list shows later whether the
    // file was overwritten.
    ASSERT_TRUE(EditorSlotFile::Save(4, {}));
    enterAndSettle(4);
    tap("noLoadAtStartButton");
    tap("openEyesScrollViewButton");
    tap("eyes01Button");
    tap("editorExitButton");
    tap("editorYesExitSaveSelect04Button");
    // A slot is stored as 99 plus its number, so slot 4 gives 103. The choice is written on the
    // tap, before the question is answered.
    EXPECT_EQ(tw.settings().getInt("PlayerSelect"), 103);
    EXPECT_TRUE(shown("editorSaveAndOverrideHolder"));
    tap("editorNoSaveAndGoBackButton");
    // Declining clears the flag, so the intent to leave does not carry over to the later save.
    EXPECT_FALSE(gm().saveAndExitIsClicked);
    tw.advance(2.5);
    EXPECT_NE(builder(), nullptr) << "declined: the editor stays";
    EXPECT_TRUE(EditorSlotFile::Load(4)->typeOfInstantiatedChild.empty());

    // A later save asks again, and its yes saves without leaving.
    tap("editorSave04Button");
    tap("editorSaveAndOverrideButton");
    tw.advance(2.5);
    EXPECT_NE(builder(), nullptr);
    EXPECT_EQ(EditorSlotFile::Load(4)->typeOfInstantiatedChild, std::vector<std::int32_t>{1});
}

TEST_F(EditorSave, AFailedSaveKeepsWhatWasThereSaysSoAndDoesNotLeave) {
    enterWithAPart(7);
    // The slot's file name taken by a folder with something in it: the write cannot replace it.
    std::filesystem::create_directories(EditorSlotFile::Path(7) + "/kept");
    tap("editorExitButton");
    tap("editorYesExitSave07Button");
    // The folder counts as an existing file, so the save asks first and needs this yes to reach
    // the write.
    tap("editorSaveAndOverrideButton");
    EXPECT_EQ(savingText(), "Not saved:\nthe file could not be written.");
    EXPECT_TRUE(tw.logged("/editorSlot07.qov is left as it was"));
    EXPECT_TRUE(std::filesystem::exists(EditorSlotFile::Path(7) + "/kept"));
    EXPECT_FALSE(gm().saveAndExitIsClicked);
    // Four seconds are past the 2.1 s of a save and exit, and past the time the failure text stays
    // up.
    tw.advance(4);
    EXPECT_NE(builder(), nullptr) << "leaving would lose the character";
    EXPECT_FALSE(shown("editorSavingImage"));
}

TEST_F(EditorSave, ASaveOnAFullDiskSaysSoLongEnoughToRead) {
    enterWithAPart(7);
    int made = 0;
    for (testing_support::FullDiskBy by :
         {testing_support::FullDiskBy::Tmpfs, testing_support::FullDiskBy::FileSizeLimit}) {
        SCOPED_TRACE(testing_support::nameOf(by));
        // The lambda runs in a child process, so its results come back through the report, as
        // text: the flags set as 1 and 0 are compared with "1" and "0".
        const testing_support::ChildReport r = testing_support::runInChild([&](testing_support::Report& rep) {
            testing_support::FullDisk disk(tw.dataDir(), by);
            // A machine may not allow one of the two ways. The child then reports why and ends,
            // and the loop goes on to the next.
            if (!disk.prepare() || !disk.fill()) return rep.set("unavailable", disk.why());
            tap("editorSave07Button");
            std::string text = savingText();
            // The message can break over lines; with spaces in place of the breaks, the words
            // searched for below are found wherever a break falls.
            std::replace(text.begin(), text.end(), '\n', ' ');
            rep.set("text", text);
            // A plain save's image is gone after one second. The failure has to be up after 2 s
            // and gone by 4 s.
            tw.advance(2);
            rep.set("after2s", shown("editorSavingImage") ? 1 : 0);
            tw.advance(2);
            rep.set("after4s", shown("editorSavingImage") ? 1 : 0);
        });
        EXPECT_EQ(r.status, 0);
        if (r.has("unavailable")) continue;
        ++made;
        EXPECT_NE(r["text"].find("disk is full"), std::string::npos) << r["text"];
        EXPECT_EQ(r["after2s"], "1") << "still there to be read";
        EXPECT_EQ(r["after4s"], "0");
    }
    // Skipped only when neither way worked; one full disk is enough for the test to count.
    if (made == 0) GTEST_SKIP() << "this machine can make no full disk";
}

TEST_F(EditorSave, LoadingAndSavingAgainGivesTheSameFileAndTheSameCharacter) {
    enterWithAPart(5);
    engine::GameObject& eyes = body().child(0);
    eyes.transform().setLocalPosition({0.1f, 0.2f, -0.3f});
    eyes.transform().setLocalEulerAngles({10, 20, 30});
    builder()->ChangeColorButtonIsClicked(0.25f, 0.5f, 0.75f);
    tap("editorSave05Button");
    // The later comparison uses this record, since the eyes go with the scene when it is loaded
    // again.
    const auto first = EditorSlotFile::Load(5);
    ASSERT_TRUE(first.has_value());

    tw.loadScene(1);
    enter(5);
    advanceTo(2.2);
    tap("yesLoadStartEditor05Button");
    ASSERT_EQ(body().childCount(), 1);
    EXPECT_TRUE(engine::approx(body().child(0).transform().localPosition(), {0.1f, 0.2f, -0.3f}, 1e-6f));
    EXPECT_FALSE(shown("editorLoad05Button")) << "a slot loads once a visit";
    tap("editorSave05Button");
    tap("editorSaveAndOverrideButton");
    const auto again = EditorSlotFile::Load(5);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->typeOfInstantiatedChild, first->typeOfInstantiatedChild) << "nothing was added";
    // Lists of different length are unequal; otherwise each value may differ by 1e-4, which leaves
    // room for rounding on the way through the load and the second save.
    auto near = [](const std::vector<float>& a, const std::vector<float>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 1e-4f) return false;
        return true;
    };
    EXPECT_TRUE(near(again->savedPositions, first->savedPositions));
    EXPECT_TRUE(near(again->savedRotations, first->savedRotations));
    EXPECT_TRUE(near(again->savedScale, first->savedScale));
    // Compared exactly: 0.25, 0.5 and 0.75 have exact float values, so there is no rounding to
    // allow for.
    EXPECT_EQ(again->savedTexture, (std::vector<float>{0.25f, 0.5f, 0.75f}));
}

TEST_F(EditorSave, ARecordAppliesToTheBodysOwnPartsInsteadOfAddingThemTwice) {
    enterAndSettle(8);
    // A body with a part of its own, saved with it as every part of the body is saved.
    engine::GameObject* own = builder()->AddPart(*PartCatalogue::KindNamed("Horn02"));
    ASSERT_NE(own, nullptr);
    builder()->AddPart(*PartCatalogue::KindNamed("Mouth03"));
    own->transform().setLocalPosition({0.05f, 0.3f, 0});
    ASSERT_TRUE(builder()->SaveSlot(8));
    // Takes the mouth away and then moves the horn, so that the load has one part to restore in
    // place and one to add. The step lets the removal take effect before the count.
    tw.world().destroy(body().child(1));
    own->transform().setLocalPosition({0, 0, 0});
    tw.step();
    ASSERT_EQ(body().childCount(), 1);

    builder()->LoadSlot(8);
    ASSERT_EQ(body().childCount(), 2) << "the horn took its saved values, the mouth was added";
    // The same object, not an equal one: the horn was matched to its saved entry and kept instead
    // of being built again.
    EXPECT_EQ(&body().child(0), own);
    EXPECT_TRUE(engine::approx(own->transform().localPosition(), {0.05f, 0.3f, 0}, 1e-6f));
    EXPECT_EQ(body().child(1).getComponent<EditorObjectScript>()->editorType, 8);
    EXPECT_EQ(builder()->EditorTypeOfChild(), (std::vector<std::int32_t>{16, 8}));
}

}  // namespace
