#pragma once
// The challenge series: one row per tier of the level-type challenges (No-Fail, Remember,
// All-Colors, each easy and middle) and one per Swapped tier. A row holds everything that tells
// the tiers apart: the stored stage counter with its length and payment, the controller's tier
// flag, the challenge menu's start button and lock overlay, the win screen's next button, the
// lose screen's restart button, the hand-over key that restarts the tier after a reload, the
// stage picker of the level loader with its stage templates, and the title.
#include <array>
#include <string>
#include <string_view>

#include "controller/GameColours.h"
#include "controller/SettingKeys.h"
#include "platform/core/Ref.h"

class GameManager;
namespace engine {
class Button;
class Image;
}  // namespace engine

namespace challenge_series {

enum class Kind { NoFail, Remember, AllColors };

struct LevelTier {
    Kind kind;
    bool middle;
    // The stage to play next, from 1; stages + 1 means completed; 0 (middle tiers) not yet open.
    const IntKey* counter;
    int stages;
    int coins;                 // paid on the win that completes the tier
    const IntKey* opens;       // the counter an easy tier's completion sets to 1; none for a middle tier
    bool resetOnLoss;          // a lost stage sends the series back to stage 1
    bool GameManager::*flag;   // the controller's tier flag
    std::string_view starter;  // "EasyNoFailChallengeButton_isClicked"
    engine::Ref<engine::Button> GameManager::*startButton;
    engine::Ref<engine::Image> GameManager::*lockImage;
    engine::Ref<engine::Button> GameManager::*nextButton;
    std::string_view nextHandler;  // also the restart button's handler
    engine::Ref<engine::Button> GameManager::*restartButton;
    const IntKey* handOverKey;     // "ContinueNoFail", written 1 (easy) or 2 (middle)
    std::string_view picker;       // the level loader's stage picker
    std::string_view stagePrefix;  // "easyNoFailChallengeLevel": stage k is the template prefix + "00k"
    std::string_view title;
    bool cameraFollows;

    int HandOverValue() const { return middle ? 2 : 1; }
    // A counter the starter plays: easy tiers up to the last stage, middle tiers 1 to the last.
    bool Playable(int counterValue) const { return counterValue <= stages && (!middle || counterValue >= 1); }
    // The stage template for a counter value: stages 2 to n by number, stage 1 for any other value.
    std::string StageTemplate(int counterValue) const;
};

struct SwappedTier {
    bool middle;
    int coins;  // the win stores "SwappedChallenge" one above the value it was started at
    bool GameManager::*flag;
    std::string_view starter;
    engine::Ref<engine::Button> GameManager::*startButton;
    engine::Ref<engine::Image> GameManager::*lockImage;
    std::string_view restartHandler;
    engine::Ref<engine::Button> GameManager::*restartButton;
    std::string_view level;             // the Swapped path's template
    std::array<GameColour, 5> colours;  // the colour buttons shown, the first `colourCount`
    int colourCount;

    // Easy: while "SwappedChallenge" is 0 (or below); middle: while it is exactly 1.
    bool Playable(int swappedValue) const { return middle ? swappedValue == 1 : swappedValue < 1; }
};

inline constexpr int kLevelTiers = 6;
// In the order the deciders test the flags: No-Fail, Remember, All-Colors, easy before middle.
const std::array<LevelTier, kLevelTiers>& LevelTiers();
const std::array<SwappedTier, 2>& SwappedTiers();

// The row of a picker or of a tier flag that is set on `gm`; none when none matches.
const LevelTier* TierOfPicker(std::string_view picker);
const LevelTier* RunningTier(const GameManager& gm);

// The completed screen's text for a player and a payment.
std::string CompletedText(const std::string& playerName, int coins);
std::string WonText(const std::string& playerName);

}  // namespace challenge_series
