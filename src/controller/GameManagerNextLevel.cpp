// The move on to the next campaign level: the scene start picks the hand-over up after the
// reload. The intro cinematic ends here too, with "LevelSelect" at -1, which opens the tutorial.
#include <limits>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "platform/storage/Settings.h"

void GameManager::NextLevelButton_isClicked() {
    using engine::Settings;
    keys::LoadNextLevel.set(1);
    // The stored level is outside input: the one after the largest is the largest.
    const int current = keys::LevelSelect.get();
    keys::LevelSelectForNextLevel.set(current < std::numeric_limits<int>::max() ? current + 1 : current);
    if (keys::BeginVideo.get() != 1) keys::BeginVideo.set(1);
    ReloadGameScene();
}
