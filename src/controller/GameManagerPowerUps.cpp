// Coins and power-ups picked up on the boards, their bars and the layout of their icons.
#include <limits>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"

using namespace ui_write;
using engine::Settings;

namespace {

// The three icon places on the play screen's row, leftmost first.
constexpr float kSlotX[3] = {-370.0f, -200.0f, -30.0f};
// The icons share one row, so a change of slot alters x alone.
constexpr float kSlotY = 490.0f;

// The slot indexes kSlotX without a check and must be 0, 1 or 2. An empty reference, or an icon
// without a RectTransform, is skipped.
void placeIcon(const GameManager::ImageRef& icon, int slot) {
    engine::Image* img = icon.get();
    if (!img) return;
    if (auto* rect = img->gameObject().getComponent<engine::RectTransform>())
        rect->setAnchoredPosition3D({kSlotX[slot], kSlotY, 0.0f});
}

float storedCount(const char* key) { return static_cast<float>(Settings::GetInt(key)); }

}  // namespace

void GameManager::IncreaseCoins() {
    // The stored count is outside input: it saturates instead of wrapping round.
    const int coins = keys::Coins.get();
    keys::Coins.set(coins == std::numeric_limits<int>::max() ? coins : coins + 1);
    setNumber(coinText, keys::Coins.get());
}

// The 5 points go into localHighscore, the same number that the round end compares with the stored
// best.
void GameManager::IncreasePowerUpPointerHighscore() {
    localHighscore += 5;
    setNumber(endlessGame ? patternHighscoreBig : snakeHighscoreBig, localHighscore);
}

void GameManager::ClockPowerUpPickUp() {
    const float clockTime = static_cast<float>(keys::ClockTime.get());
    if (endlessGame) {
        // The timer counts elapsed time, so a clock turns it back. With a total of 30, 20 elapsed
        // and a clock of 5, the timer drops to 15 and the slider and text are drawn from 15 left
        // instead of 10.
        patternTimer -= clockTime;
        setFill(timeLeftInPatternSlider, share(totalTimeOfPattern - patternTimer, totalTimeOfPattern));
        setNumber(timeLeftInPatternText, wholePart(totalTimeOfPattern - patternTimer));
    } else if (levelGame) {
        // Levels keep their own timer and total. A run that is neither endless nor a level gets
        // nothing from a clock.
        levelTimer -= clockTime;
        setFill(timeLeftInLevelSlider, share(totalTimeOfLevel - levelTimer, totalTimeOfLevel));
        setNumber(timeLeftInLevelText, wholePart(totalTimeOfLevel - levelTimer));
    }
}

void GameManager::SnakeMultiplierActivation() {
    isSnakeMultplierActive = true;
    show(snakeMultiplierUIImage, true);
    // Picking up another multiplier while one is running starts its time again from zero.
    multiplierTimer = 0;
    CheckForPowerUpUIPositions();
}

void GameManager::PatternMultiplierActivation() {
    isPatternMultiplierActive = true;
    show(patternMultiplierUIImage, true);
    // The count is copied for the run, and the stored setting stays as the full mark of the bar.
    localPatternMultiplier = keys::PatternMultiplier.get();
    CheckForPowerUpUIPositions();
    setFill(patternMultiplierSlider,
            share(static_cast<float>(localPatternMultiplier), storedCount("PatternMultiplier")));
}

void GameManager::MagnetActivation() {
    isMagnetActivated = true;
    show(magnetUIImage, true);
    localMagnetRound = keys::Magnet.get();
    CheckForPowerUpUIPositions();
    setFill(magnetSlider, share(static_cast<float>(localMagnetRound), storedCount("Magnet")));
}

void GameManager::PaintbrushActivation() {
    isPaintbrushActiavted = true;
    show(paintbrushUIImage, true);
    localPaintbrushCounter = keys::Paintbrush.get();
    CheckForPowerUpUIPositions();
    setFill(paintbrushSlider, share(static_cast<float>(localPaintbrushCounter), storedCount("Paintbrush")));
}

// Takes one use off the local count and redraws the bar against the stored count: with 5 stored
// and 2 left, it shows the share of 2 in 5.
void GameManager::PaintbrushSubtractAndCheck() {
    localPaintbrushCounter -= 1;
    setFill(paintbrushSlider, share(static_cast<float>(localPaintbrushCounter), storedCount("Paintbrush")));
    if (localPaintbrushCounter < 1) {
        show(paintbrushUIImage, false);
        isPaintbrushActiavted = false;
        // The flag must be cleared before this call, because the layout reads it to decide whether
        // the first place is taken.
        CheckForPowerUpUIPositions();
    }
}

// Packs the active icons to the left without gaps. With paintbrush, multiplier and magnet active,
// next starts at 1, the multiplier takes slot 1 and the magnet slot 2. With the magnet alone it
// takes slot 0.
void GameManager::CheckForPowerUpUIPositions() {
    // The paintbrush icon sits in the first place of its own; it is never moved here.
    int next = isPaintbrushActiavted ? 1 : 0;
    // Both multipliers share one place; if both flags are set, the snake icon is the one
    // positioned.
    const ImageRef* multiplier = isSnakeMultplierActive      ? &snakeMultiplierUIImage
                                 : isPatternMultiplierActive ? &patternMultiplierUIImage
                                                             : nullptr;
    if (multiplier) placeIcon(*multiplier, next++);
    if (isMagnetActivated) placeIcon(magnetUIImage, next);
}

bool GameManager::CoinMovesTowardsPlayer() const { return isMagnetActivated && isPatternRoundStarted; }
