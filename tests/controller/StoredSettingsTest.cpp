/*
 * Checks what the controller writes to the settings store on a first run, that later starts leave
 * the player's values alone, and which controller becomes the shared instance. Scenes here hold
 * little more than a GameManager, so writes can be traced to it. Order and value types are read
 * straight from the SQLite file, while values are read through the settings interface; the store
 * is closed or reopened before the file is inspected.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "controller/GameManager.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// With no other objects in the scene, no other component's settings can mix into the order being
// compared.
void controllerOnly(engine::World& w) { w.createObject("GameManager").addComponent<GameManager>(); }

// Keys in the order they reached the database file, with the type of their stored value.
std::vector<std::pair<std::string, std::string>> keysInWriteOrder(const std::string& dbPath) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3* db = nullptr;
    // A database that can't be opened gives an empty list, which the comparison with the expected
    // table then reports.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    // Rows are sorted by rowid, which for plain inserts follows the order of insertion. typeof
    // gives SQLite's own storage class, such as "integer", "real" or "text", and so shows how a
    // value was stored, not just what it reads as.
    sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM settings ORDER BY rowid", -1, &st, nullptr);
    // The statement stays null if preparing it fails, for example when the table is absent; the
    // loop is then skipped and the list stays empty.
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST(StoredSettings, FirstRunWritesTheDefaultTableInOrderWithItsTypes) {
    TestWorld tw;
    tw.loadScene(controllerOnly);

    // The first-run table: key, stored type, value.
    const std::vector<std::pair<std::string, std::string>> ints = {
        {"EditorTutorial", "0"},
        {"PaintTutorial", "0"},
        {"BeginVideo", "0"},
        {"PlayerNameCheck", "0"},
        {"FirstAppOpen", "1"},
        {"Coins", "350"},
        {"PatternHighscore", "0"},
        {"SnakeHighscore", "0"},
        {"LevelSelect", "0"},
        {"LevelUnlocked", "1"},
        {"NewStuffUnlocked", "0"},
        {"RatingGame", "0"},
        {"DownloadNewGame01Counter", "0"},
        {"SnakeMultiplier", "4.0f"},
        {"PatternMultiplier", "1"},
        {"Magnet", "1"},
        {"Paintbrush", "5"},
        {"ClockTime", "5"},
        {"SnakeMultiplierSpawn", "1"},
        {"PatternMultiplierSpawn", "1"},
        {"MagnetSpawn", "1"},
        {"PaintbrushSpawn", "1"},
        {"ClockTimeSpawn", "5"},
        {"ScorePointerSpawn", "5"},
        {"ColorBombSpawn", "5"},
        {"NegativBombSpawn", "15"},
        {"PlayerSelect", "1"},
        {"Player002Unlocked", "0"},
        {"Player003Unlocked", "0"},
        {"Player004001Unlocked", "0"},
        {"Player004002Unlocked", "0"},
        {"Player004003Unlocked", "0"},
        {"Player004004Unlocked", "0"},
        {"Player005Unlocked", "0"},
        {"Player006Unlocked", "0"},
        {"Player007Unlocked", "0"},
        {"Player008Unlocked", "0"},
        {"Player009Unlocked", "0"},
        {"Player010Unlocked", "0"},
        {"Player011001Unlocked", "1"},
        {"Player011002Unlocked", "1"},
        {"Player012001Unlocked", "1"},
        {"Player012002Unlocked", "1"},
        {"Player0013Unlocked", "1"},
        {"SwappedChallenge", "0"},
        {"EasyNoFailChallenge", "1"},
        {"MiddleNoFailChallenge", "0"},
        {"EasyRememberChallenge", "1"},
        {"MiddleRememberChallenge", "0"},
        {"EasyAllColorsChallenge", "1"},
        {"MiddleAllColorsChallenge", "0"},
        {"Music", "1"},
        {"Sound", "1"},
        {"LoadNextLevel", "0"},
        {"LevelSelectForNextLevel", "0"},
        {"ContinuePattern", "0"},
        {"ContinueSnake", "0"},
        {"SaveContinueScore", "0"},
        {"ContinueNoFail", "0"},
        {"ContinueAllColors", "0"},
        {"ContinueSwapped", "0"},
        {"ContinueRemember", "0"},
    };
    // The file's order is the integer table, then the ten editor slot names, then
    // FirstBackCamStart. Moving a default within the controller's table breaks this comparison
    // even if every value is right.
    std::vector<std::pair<std::string, std::string>> expectedOrder;
    for (const auto& [key, value] : ints)
        expectedOrder.emplace_back(key, key == "SnakeMultiplier" ? "real" : "integer");
    for (int slot = 1; slot <= 10; ++slot)
        expectedOrder.emplace_back("EditorSlot" + std::to_string(slot) + "Name", "text");
    expectedOrder.emplace_back("FirstBackCamStart", "integer");

    // The direct reader opens its own connection to the file, so the test's store is closed first
    // and opened again before its values are read.
    tw.closeSettings();
    EXPECT_EQ(keysInWriteOrder(tw.dataDir() + "/settings.db"), expectedOrder);
    tw.reopenSettings();

    engine::Settings& s = tw.settings();
    for (const auto& [key, value] : ints) {
        // Its text "4.0f" would parse to 4 here, while reading a float key as an int gives 0, so
        // this one is checked separately below.
        if (key == "SnakeMultiplier") continue;
        EXPECT_EQ(s.getInt(key), std::stoi(value)) << key;
    }
    EXPECT_EQ(s.getFloat("SnakeMultiplier"), 4.0f);
    EXPECT_EQ(s.getInt("SnakeMultiplier"), 0) << "stored as a float, not an int";
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(s.getString("EditorSlot" + std::to_string(slot) + "Name"), "Player " + std::to_string(slot));
    // These keys are absent on a first run, which is different from being present with a default
    // of 0.
    EXPECT_FALSE(s.hasKey("DownloadNewGame01"));
    EXPECT_FALSE(s.hasKey("PlayerName"));
}

// Changes one default and deletes another before a second start. If the table were written again,
// Coins would go back to 350 and Magnet would reappear, so both ways of overwriting the player's
// data are covered.
TEST(StoredSettings, ALaterStartWritesNothing) {
    TestWorld tw;
    tw.loadScene(controllerOnly);
    tw.settings().setInt("Coins", 7);
    tw.settings().deleteKey("Magnet");
    // Reopening comes before the snapshot, so that the two changes are in the file when it is read
    // directly.
    tw.reopenSettings();
    const auto before = keysInWriteOrder(tw.dataDir() + "/settings.db");
    tw.loadScene(controllerOnly);
    tw.step();
    EXPECT_EQ(tw.settings().getInt("Coins"), 7);
    EXPECT_FALSE(tw.settings().hasKey("Magnet")) << "the defaults are written on the first run only";
    // The scene start's own writes of a plain start aside, the store is as it was.
    auto withoutStartKeys = [](std::vector<std::pair<std::string, std::string>> keys) {
        // A plain start resets the saved score and advances the promotion counter. Both keys are
        // dropped from the two snapshots, so the comparison covers the order and types of the
        // remaining keys.
        std::erase_if(keys, [](const auto& k) {
            return k.first == "SaveContinueScore" || k.first == "DownloadNewGame01Counter";
        });
        return keys;
    };
    EXPECT_EQ(withoutStartKeys(keysInWriteOrder(tw.dataDir() + "/settings.db")), withoutStartKeys(before));
    // The counter left out of the comparison is checked here by value.
    EXPECT_EQ(tw.settings().getInt("DownloadNewGame01Counter"), 1);
}

// Objects wake in the order they are created here, so the first controller registers and the
// second leaves that registration alone. Unlike a second sound manager, a second controller keeps
// its object.
TEST(StoredSettings, InstanceIsTheLiveControllerOfThisLoadAndTheFirstToWake) {
    TestWorld tw;
    tw.loadScene([](engine::World& w) {
        w.createObject("first").addComponent<GameManager>();
        w.createObject("second").addComponent<GameManager>();
    });
    GameManager* first = tw.get("first").getComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), first) << "a second controller stays unregistered";
    ASSERT_NE(tw.find("second"), nullptr) << "and is not removed";

    // The reload destroys the registered controller. The instance must then be free again, or the
    // new one would be treated as a second controller and stay unregistered.
    tw.loadScene(controllerOnly);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(GameManager::instance.get(), tw.get("GameManager").getComponent<GameManager>())
        << "after a reload the new controller registers, not the destroyed one";
}

}  // namespace
