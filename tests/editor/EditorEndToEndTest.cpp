// A character from the editor to a Pattern round: the executable builds, names, saves and
// selects it by a script; the slot file it wrote is read by an independent reader of the format
// and written again bit for bit; a new game loads the slot in the editor and then plays a
// Pattern round with the character.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorSlotFile.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/AtomicFile.h"
#include "support/IndependentReader.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

namespace nrbf = cubiloom::nrbf;
using editor_test::EditorVisit;

using testing_support::bitsOf;
using testing_support::independentRead;

class EditorEndToEnd : public EditorVisit {};

TEST_F(EditorEndToEnd, ACharacterBuiltAndSavedInTheEditorIsLoadedAndPlayedInAPatternRound) {
    // 1. The game builds, names, saves and selects the character.
    const std::string dir = testing_support::uniqueTempDir("cubiloom-editor-save");
    std::filesystem::remove_all(dir);
    const testing_support::BinaryRun run = testing_support::runCubiloom(
        "--headless --seed 3 --data-dir " + dir + " --script " + CUBILOOM_TEST_DATA_DIR + "/scripts/editor-save.txt");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    const std::string saved = dir + EditorSlotFile::FileName(1);
    const auto bytes = engine::AtomicFile::read(saved);
    ASSERT_TRUE(bytes.has_value());

    // 2. The independent reader reads the same record; read and written again, the same bytes.
    auto record = nrbf::NrbfReader().read(*bytes, "EditorSlot1Data");
    ASSERT_TRUE(record.has_value());
    auto content = nrbf::SaveRecords::editorSlot(*record);
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->typeOfInstantiatedChild, std::vector<std::int32_t>{1});
    std::string failure;
    const nlohmann::json other = independentRead(saved, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(other.is_object()) << other.dump();
    EXPECT_EQ(other["class"], "EditorSlot1Data");
    const nlohmann::json& m = other["members"];
    EXPECT_EQ(m["typeOfInstantiatedChild"], nlohmann::json::array({1}));
    auto sameBits = [&](const char* member, const std::vector<float>& ours) {
        ASSERT_EQ(m[member].size(), ours.size()) << member;
        for (size_t i = 0; i < ours.size(); ++i) EXPECT_EQ(m[member][i], bitsOf(ours[i])) << member << i;
    };
    sameBits("savedPositions", content->savedPositions);
    sameBits("savedRotations", content->savedRotations);
    sameBits("savedScale", content->savedScale);
    sameBits("savedTexture", content->savedTexture);
    EXPECT_EQ(m["savedTexture"][0], bitsOf(content->savedTexture[0]));
    EXPECT_GT(content->savedTexture[0], 0.5f) << "red";
    EXPECT_LT(content->savedTexture[1], 0.5f);
    EXPECT_EQ(nrbf::NrbfWriter().write(*record), *bytes) << "written again bit for bit";

    // 3. A new game with that file and choice: the editor offers the slot and loads it.
    ASSERT_TRUE(engine::AtomicFile::write(tw.dataDir() + EditorSlotFile::FileName(1), *bytes));
    tw.settings().setInt("PlayerSelect", 100);
    tw.settings().setInt("EditorTutorial", 7);
    enterAndSettle(1);
    ASSERT_TRUE(shown("startEditorLoadQuestionHolder"));
    tap("yesLoadStartEditor01Button");
    ASSERT_EQ(body().childCount(), 1);
    EXPECT_EQ(body().child(0).getComponent<EditorObjectScript>()->editorType, 1);
    tap("editorExitButton");
    tap("editorYesExitButton");
    tw.advance(1.2);

    // 4. A Pattern round: the slot's body with its red eyes is the character.
    script("wait 0.2\ntap playButton\nwait 0.1\ntap patternPlayButton\nwait 1\n");
    engine::GameObject* character = nullptr;
    for (const auto& r : tw.world().roots())
        if (r->tag() == "Player" && r->activeInHierarchy()) character = r.get();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name().rfind("player100", 0), 0u) << character->name();
    ASSERT_EQ(character->childCount(), 1);
    engine::GameObject& eyes = character->child(0);
    EXPECT_EQ(eyes.getComponent<EditorObjectScript>()->editorType, 1);
    const engine::Color c = eyes.getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    EXPECT_EQ(c, (engine::Color{content->savedTexture[0], content->savedTexture[1], content->savedTexture[2], 1}));
    EXPECT_TRUE(eyes.activeInHierarchy());
    std::filesystem::remove_all(dir);
}

}  // namespace
