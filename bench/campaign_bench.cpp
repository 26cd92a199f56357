// Campaign levels in the headless game scene: the time to read and build a level's template
// from its file (paid once per level and run), the time from a level button's tap to the round's
// start on a fresh load of the scene, and the cost of a frame while level 4, a showcase level of
// the obstacles, the biggest challenge stage or a Swapped road is played.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "campaign/LevelBuilder.h"
#include "campaign/LevelDocument.h"
#include "campaign/LevelLibrary.h"
#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
#include "platform/EngineModules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/storage/TextAssets.h"
#include "scene/Scenes.h"
#include "scene/TemplateRegistry.h"
#include "support/TempDir.h"

namespace {

class CampaignGame {
public:
    static constexpr float kFrame = 1.0f / 60;
    CampaignGame() {
        engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
        dir_ = testing_support::uniqueTempDir("cubiloom-bench");
        engine::DataFolder::setPath(dir_);
        settings_ = std::make_unique<engine::Settings>();
        engine::Settings::install(settings_.get());
        FirstRunDefaults::writeIfFirstRun(*settings_);
        settings_->setInt("BeginVideo", 1);
        settings_->setInt("PlayerNameCheck", 1);
        settings_->setString("PlayerName", "Bench");
        settings_->setInt("LevelUnlocked", 4);
        engine::Random::seed(7);
        world.setScreenSize(1080, 1920);
        engine::installEngineModules(world);
        scene::registerScenes(world);
    }
    ~CampaignGame() {
        engine::Settings::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A fresh load of the scene and level n started as its button starts it.
    void StartLevel(int n) {
        world.loadSceneNow(scene::kGameScene);
        world.runFrame(kFrame);
        GameManager::instance->LevelButtonOfLevel_isClicked(n);
        GameManager::instance->StartLevelButton_isClicked();
    }
    engine::World world;

private:
    std::string dir_;
    std::unique_ptr<engine::Settings> settings_;
};

void BM_LevelFileToTemplate(benchmark::State& state) {
    CampaignGame game;
    scene::registerAllTemplates(game.world.assets());
    const std::optional<std::string> text = engine::TextAssets::read("levels/level004.json");
    const levels::TemplateResolver resolve = [&](std::string_view name, std::string&) {
        return game.world.assets().find(name);
    };
    int cells = 0;
    for (auto _ : state) {
        std::vector<std::string> problems;
        auto doc = levels::ParseLevel(*text, "level004.json", problems);
        engine::GameObject* t = levels::BuildTemplate(*doc, "benchLevel", game.world.assets(), resolve, problems);
        cells += t ? t->child(0).childCount() : 0;
    }
    state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFileToTemplate)->Unit(benchmark::kMicrosecond);

void BM_LevelStartOnAFreshLoad(benchmark::State& state) {
    CampaignGame game;
    game.StartLevel(4);  // the first start builds the templates; it is not measured
    for (auto _ : state) game.StartLevel(4);
}
BENCHMARK(BM_LevelStartOnAFreshLoad)->Unit(benchmark::kMillisecond);

void BM_LevelFrameOnLevel4(benchmark::State& state) {
    CampaignGame game;
    game.StartLevel(4);
    GameManager::instance->totalTimeOfLevel = 1e9f;
    for (auto _ : state) game.world.runFrame(CampaignGame::kFrame);
    state.counters["cubesToFill"] = GameManager::instance->cubeNumberTillWin;
}
BENCHMARK(BM_LevelFrameOnLevel4)->Unit(benchmark::kMicrosecond);

// A frame of a showcase level of the obstacles, played as level 1 while everything in it moves:
// the movers (six moving grounds and hazards and the dispensed platforms) are the busiest.
void BM_ShowcaseLevelFrame(benchmark::State& state, const char* showcase) {
    CampaignGame game;
    game.StartLevel(1);  // registers the templates the file names
    std::vector<std::string> problems;
    const std::string file = engine::TextAssets::root() + "/levels/" + showcase + ".json";
    if (!LevelLibrary::Of(game.world.assets()).LoadFile(file, "level001", problems)) {
        state.SkipWithError("the showcase file gives no template");
        return;
    }
    game.StartLevel(1);
    GameManager::instance->totalTimeOfLevel = 1e9f;
    for (int i = 0; i < 600; ++i) game.world.runFrame(CampaignGame::kFrame);  // platforms under way
    for (auto _ : state) game.world.runFrame(CampaignGame::kFrame);
    state.counters["objects"] = static_cast<double>(game.world.roots().size());
}
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, movers, "showcaseMovers")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, rotators, "showcaseRotators")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, bridges, "showcaseBridges")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, dispensers, "showcaseDispensers")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, traps, "showcaseTraps")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShowcaseLevelFrame, numbers, "showcaseNumbers")->Unit(benchmark::kMicrosecond);

// A frame of a challenge started from its menu button: the biggest stage (the middle All-Colors
// spiral, 49 cubes) after its start button, and the middle Swapped road with its 40 cubes.
void BM_ChallengeFrame(benchmark::State& state, const char* key, int value, const char* starter) {
    CampaignGame game;
    engine::Settings::store().setInt(key, value);
    game.world.loadSceneNow(scene::kGameScene);
    game.world.runFrame(CampaignGame::kFrame);
    GameManager& gm = *GameManager::instance.get();
    gm.call(starter);
    if (gm.levelGame) {
        gm.StartLevelButton_isClicked();
        gm.totalTimeOfLevel = 1e9f;
    }
    for (auto _ : state) game.world.runFrame(CampaignGame::kFrame);
    state.counters["objects"] = static_cast<double>(game.world.roots().size());
}
BENCHMARK_CAPTURE(BM_ChallengeFrame, allColorsSpiral, "MiddleAllColorsChallenge", 4,
                  "MiddleAllColorsChallengeButton_isClicked")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChallengeFrame, swappedMiddle, "SwappedChallenge", 1, "MiddleSwappedChallengeButton_isClicked")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
