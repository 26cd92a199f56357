#pragma once
// The game scene with a Pattern run started on its start board, for the benchmarks. The data
// folder is a fresh temporary one, its settings in memory or in the database file as the game keeps
// them. A new player's run starts under the terms and name dialogs, which wait for an answer; a
// returning player has seen the intro and chosen a name, and starts the run with Play and Pattern.
// A window's back end, when given, draws every frame.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "platform/EngineModules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "scene/PatternBoards.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"

namespace bench_support {

class PatternGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    struct Options {
        bool returningPlayer = false;
        bool settingsOnDisk = false;
        std::unique_ptr<engine::RenderBackend> backend;  // none: headless
        int screenWidth = 1080, screenHeight = 1920;
    };

    PatternGame() : PatternGame(Options{}) {}
    explicit PatternGame(Options o) {
        engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
        dir_ = testing_support::uniqueTempDir("cubiloom-bench");
        engine::DataFolder::setPath(dir_);
        settings_ = o.settingsOnDisk ? std::make_unique<engine::Settings>(dir_ + "/settings.db")
                                     : std::make_unique<engine::Settings>();
        engine::Settings::install(settings_.get());
        if (o.returningPlayer) {
            FirstRunDefaults::writeIfFirstRun(*settings_);
            settings_->setInt("BeginVideo", 1);
            settings_->setInt("PlayerNameCheck", 1);
            settings_->setString("PlayerName", "Bench");
        }
        engine::Random::seed(7);
        if (o.backend) engine::Renderer::of(world).setBackend(std::move(o.backend));
        world.setScreenSize(o.screenWidth, o.screenHeight);
        engine::installEngineModules(world);
        scene::registerScenes(world);
        world.loadSceneNow(scene::kGameScene);
        sequence = world.findComponent<LevelEndlessGeneratorScript>(true);
        if (!sequence) sequence = &scene::buildPatternSequence(world);
        Frames(2);
        gm = GameManager::instance.get();
        if (o.returningPlayer) {
            // The way a player starts a run: Play, then Pattern on the mode menu.
            Press("playButton");
            Press("patternPlayButton");
        } else {
            // The dialogs wait for an answer; the run starts under them.
            gm->isGameStarted = true;
            sequence->GenerateLevel();
            gm->endlessGame = true;
        }
        Frames(60);
    }
    ~PatternGame() {
        engine::Settings::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    PatternGame(const PatternGame&) = delete;
    PatternGame& operator=(const PatternGame&) = delete;

    void Press(const std::string& name) {
        engine::GameObject* g = world.find(name);
        engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
        if (!b || !b->press()) engine::Log::error("bench: cannot press '" + name + "'");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    // The frames of a hand-over: the jump, the old board's clean-up and the character at rest.
    static constexpr int kHandOverFrames = static_cast<int>((0.5f + 2.2f) / kFrame);
    // Places step k; its hand-over plays in the frames that follow.
    void PlaceStep(int k) {
        sequence->patternNumber = k;
        sequence->GenerateLevel();
    }
    // Places step k and plays its hand-over to the end. Answers the frames it took.
    int HandOver(int k) {
        PlaceStep(k);
        Frames(kHandOverFrames);
        return kHandOverFrames;
    }
    // Starts the round on the board in place and keeps it running for as long as it is measured.
    void StartRound() {
        engine::GameObject* g = world.find("startPatternButton");
        engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
        if (!b || !b->press()) gm->StartPatternButton_isClicked();
        gm->totalTimeOfPattern = 1e9f;
    }

    engine::World world;
    GameManager* gm = nullptr;
    LevelEndlessGeneratorScript* sequence = nullptr;

private:
    std::string dir_;
    std::unique_ptr<engine::Settings> settings_;
};

}  // namespace bench_support
