// The move on to the next campaign level: the scene start picks the hand-over up after the
// reload. The intro cinematic ends here too, with "LevelSelect" at -1, which opens the tutorial.
#include "controller/GameManager.h"
#include "platform/storage/Settings.h"

void GameManager::NextLevelButton_isClicked() {
    using engine::Settings;
    Settings::SetInt("LoadNextLevel", 1);
    Settings::SetInt("LevelSelectForNextLevel", Settings::GetInt("LevelSelect") + 1);
    if (Settings::GetInt("BeginVideo") != 1) Settings::SetInt("BeginVideo", 1);
    ReloadGameScene();
}
