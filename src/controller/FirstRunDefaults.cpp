#include "controller/FirstRunDefaults.h"

#include "platform/storage/Settings.h"



const std::vector<FirstRunDefaults::Entry>& FirstRunDefaults::table() {
    static const std::vector<Entry> t = [] {
        std::vector<Entry> e = {
            {"EditorTutorial", 0},
            {"PaintTutorial", 0},
            {"BeginVideo", 0},
            {"PlayerNameCheck", 0},
            {"FirstAppOpen", 1},
            {"Coins", 350},
            {"PatternHighscore", 0},
            {"SnakeHighscore", 0},
            {"LevelSelect", 0},
            {"LevelUnlocked", 1},
            {"NewStuffUnlocked", 0},
            {"RatingGame", 0},
            {"DownloadNewGame01Counter", 0},
            {"SnakeMultiplier", 4.0f},
            {"PatternMultiplier", 1},
            {"Magnet", 1},
            {"Paintbrush", 5},
            {"ClockTime", 5},
            {"SnakeMultiplierSpawn", 1},
            {"PatternMultiplierSpawn", 1},
            {"MagnetSpawn", 1},
            {"PaintbrushSpawn", 1},
            {"ClockTimeSpawn", 5},
            {"ScorePointerSpawn", 5},
            {"ColorBombSpawn", 5},
            {"NegativBombSpawn", 15},
            {"PlayerSelect", 1},
            {"Player002Unlocked", 0},
            {"Player003Unlocked", 0},
            {"Player004001Unlocked", 0},
            {"Player004002Unlocked", 0},
            {"Player004003Unlocked", 0},
            {"Player004004Unlocked", 0},
            {"Player005Unlocked", 0},
            {"Player006Unlocked", 0},
            {"Player007Unlocked", 0},
            {"Player008Unlocked", 0},
            {"Player009Unlocked", 0},
            {"Player010Unlocked", 0},
            {"Player011001Unlocked", 1},
            {"Player011002Unlocked", 1},
            {"Player012001Unlocked", 1},
            {"Player012002Unlocked", 1},
            {"Player0013Unlocked", 1},
            {"SwappedChallenge", 0},
            {"EasyNoFailChallenge", 1},
            {"MiddleNoFailChallenge", 0},
            {"EasyRememberChallenge", 1},
            {"MiddleRememberChallenge", 0},
            {"EasyAllColorsChallenge", 1},
            {"MiddleAllColorsChallenge", 0},
            {"Music", 1},
            {"Sound", 1},
            {"LoadNextLevel", 0},
            {"LevelSelectForNextLevel", 0},
            {"ContinuePattern", 0},
            {"ContinueSnake", 0},
            {"SaveContinueScore", 0},
            {"ContinueNoFail", 0},
            {"ContinueAllColors", 0},
            {"ContinueSwapped", 0},
            {"ContinueRemember", 0},
        };
        for (int slot = 1; slot <= 10; ++slot) {
            e.push_back({"EditorSlot" + std::to_string(slot) + "Name", "Player " + std::to_string(slot)});
        }
        e.push_back({"FirstBackCamStart", 0});
        return e;
    }();
    return t;
}

bool FirstRunDefaults::writeIfFirstRun(engine::Settings& store) {
    if (store.getInt("FirstAppOpen") != 0) return false;
    // One transaction: a crash in the middle leaves "FirstAppOpen" at 0 and the next run tries again.
    store.beginBatch();
    for (const Entry& e : table()) {
        if (const int* i = std::get_if<int>(&e.value)) {
            store.setInt(e.key, *i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            store.setFloat(e.key, *f);
        } else {
            store.setString(e.key, std::get<std::string>(e.value));
        }
    }
    store.endBatch();
    return true;
}


