// The per-frame round clocks: snake multiplier, Pattern board, campaign level; and the live read-out
// of the device camera's centre pixel in paint mode.
#include <cmath>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"

using namespace ui_write;

namespace {

// "{0:#.}": rounded half away from zero, no decimal separator, empty when it rounds to 0.
std::string colourComponentText(float unit) {
    const long v = std::lround(unit * 255.0f);
    return v == 0 ? std::string() : std::to_string(v);
}

}  // namespace

void GameManager::update() {
    const float dt = engine::Time::deltaTime();

    if (isSnakeMultplierActive) {
        multiplierTimer += dt;
        const float length = keys::SnakeMultiplier.get();
        setFill(snakeMultiplierSlider, share(length - multiplierTimer, length));
        if (multiplierTimer > length) {
            multiplierTimer = 0;
            isSnakeMultplierActive = false;
            show(snakeMultiplierUIImage, false);
            CheckForPowerUpUIPositions();
        }
    }

    if (isPatternRoundStarted) {
        patternTimer += dt;
        setFill(timeLeftInPatternSlider, share(totalTimeOfPattern - patternTimer, totalTimeOfPattern));
        setNumber(timeLeftInPatternText, wholePart(totalTimeOfPattern - patternTimer));
        if (patternTimer > totalTimeOfPattern) {
            // The time is up: the board's clock stops here, whatever mode flags are set, so the
            // end is asked for once.
            isPatternRoundStarted = false;
            GameOver();
        }
    }

    if (isLevelRoundStarted) {
        levelTimer += dt;
        setFill(timeLeftInLevelSlider, share(totalTimeOfLevel - levelTimer, totalTimeOfLevel));
        setNumber(timeLeftInLevelText, wholePart(totalTimeOfLevel - levelTimer));
        if (levelTimer > totalTimeOfLevel) {
            isLevelRoundStarted = false;
            LevelGameOver();
        }
    }

    if (backCamIsActive) SampleDeviceCamera();
}

void GameManager::SampleDeviceCamera() {
    engine::DeviceCamera* cam = backCam.get();
    if (!cam || cam->width() <= 100) return;
    const engine::Color c = cam->pixel(cam->width() / 2, cam->height() / 2);
    setText(cameraRedText, colourComponentText(c.r));
    setText(cameraGreenText, colourComponentText(c.g));
    setText(cameraBlueText, colourComponentText(c.b));
    if (engine::Image* img = currentCamColorImage.get()) img->setColor(c);
}
