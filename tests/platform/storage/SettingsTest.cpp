#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(Settings, TypedKeysWithDefaults) {
    Settings s;
    EXPECT_EQ(s.getInt("Coins"), 0);
    EXPECT_EQ(s.getFloat("Volume"), 0.0f);
    EXPECT_EQ(s.getString("PlayerName"), "");
    s.setInt("Coins", 40);
    s.setFloat("Volume", 0.25f);
    s.setString("PlayerName", "Ada\nLovelace");
    EXPECT_EQ(s.getInt("Coins"), 40);
    EXPECT_EQ(s.getFloat("Volume"), 0.25f);
    EXPECT_EQ(s.getString("PlayerName"), "Ada\nLovelace");
    EXPECT_EQ(s.getFloat("Coins"), 0.0f) << "a key read with another type reads as unset";
    s.deleteKey("Coins");
    EXPECT_FALSE(s.hasKey("Coins"));
}

TEST(Settings, SurviveARestartIncludingABatch) {
    TestWorld tw;
    tw.settings().setInt("Coins", 123);
    tw.settings().setFloat("Speed", 1.0f / 3.0f);
    tw.settings().beginBatch();
    tw.settings().setString("PlayerName", "it's; DROP TABLE settings");
    tw.settings().setInt("LevelUnlocked", 5);
    tw.settings().endBatch();
    tw.reopenSettings();
    EXPECT_EQ(tw.settings().getInt("Coins"), 123);
    EXPECT_EQ(tw.settings().getFloat("Speed"), 1.0f / 3.0f);
    EXPECT_EQ(tw.settings().getString("PlayerName"), "it's; DROP TABLE settings");
    EXPECT_EQ(tw.settings().getInt("LevelUnlocked"), 5);
}

TEST(Settings, ADamagedFileIsSetAsideLoggedAndReplaced) {
    TestWorld tw;
    std::string path = tw.dataDir() + "/broken.db";
    {
        std::ofstream f(path, std::ios::binary);
        f << "SQLite format 3" << std::string(200, '\x7f') << "garbage";
    }
    {
        Settings s(path);
        EXPECT_TRUE(s.persistent());
        ASSERT_FALSE(s.setAsidePath().empty());
        EXPECT_TRUE(std::filesystem::exists(s.setAsidePath()));
        EXPECT_TRUE(tw.logged("was damaged"));
        s.setInt("Coins", 9);
    }
    Settings again(path);
    EXPECT_EQ(again.getInt("Coins"), 9);
    EXPECT_TRUE(again.setAsidePath().empty());
}

TEST(Settings, RowsOfTheWrongShapeAreSkipped) {
    TestWorld tw;
    std::string path = tw.dataDir() + "/odd.db";
    {
        Settings s(path);
        s.setInt("Good", 1);
    }
    // A hand-edited store: a huge integer, a float under an int type, a blob.
    std::string cmd = "sqlite3 '" + path +
                      "' \"INSERT INTO settings VALUES('Big',0,99999999999),('Mixed',0,1.5),('Blob',2,x'00ff');\"";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "sqlite3 shell not available";
    Settings s(path);
    EXPECT_EQ(s.getInt("Good"), 1);
    EXPECT_FALSE(s.hasKey("Big"));
    EXPECT_FALSE(s.hasKey("Mixed"));
    EXPECT_FALSE(s.hasKey("Blob"));
}

TEST(Files, AtomicWriteReplacesWholeAndNamesStayInsideTheDataFolder) {
    TestWorld tw;
    std::string f = DataFolder::file("/editorSlot01.qov");
    EXPECT_EQ(f, tw.dataDir() + "/editorSlot01.qov");
    ASSERT_TRUE(AtomicFile::write(f, std::string("old")));
    ASSERT_TRUE(AtomicFile::write(f, std::string("new contents")));
    EXPECT_EQ(AtomicFile::readText(f).value(), "new contents");
    for (const char* bad : {"../escape", "/a/b", "..", ""}) EXPECT_EQ(DataFolder::file(bad), "") << bad;
    EXPECT_FALSE(AtomicFile::write(tw.dataDir() + "/missing/dir/file", std::string("x")));
    EXPECT_FALSE(AtomicFile::read(tw.dataDir() + "/nothing").has_value());
    for (auto& e : std::filesystem::directory_iterator(tw.dataDir()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << "no temporary file is left behind";
}

}  // namespace
