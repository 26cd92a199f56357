// The eight colour buttons, the Pattern board's start button and the preparation of each board.
#include <array>
#include <initializer_list>

#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/UiWrite.h"

using namespace ui_write;

namespace {

constexpr int kColours = 8;

// In the fixed colour order: red, green, blue, orange, pink, yellow, turquoise, violet.
constexpr std::array<GameManager::ButtonRef GameManager::*, kColours> kButtons = {
    &GameManager::redButton,    &GameManager::greenButton,  &GameManager::blueButton,
    &GameManager::orangeButton, &GameManager::pinkButton,   &GameManager::yellowButton,
    &GameManager::tourquoisButton, &GameManager::violetButton,
};
constexpr std::array<GameManager::ImageRef GameManager::*, kColours> kImages = {
    &GameManager::redPatternButtonImage,    &GameManager::greenPatternButtonImage,
    &GameManager::bluePatternButtonImage,   &GameManager::orangePatternButtonImage,
    &GameManager::pinkPatternButtonImage,   &GameManager::yellowPatternButtonImage,
    &GameManager::tourquoisPatternButtonImage, &GameManager::violetPatternButtonImage,
};
constexpr std::array<bool GameManager::*, kColours> kFlags = {
    &GameManager::isRedButtonActive,    &GameManager::isGreenButtonActive,  &GameManager::isBlueButtonActive,
    &GameManager::isOrangeButtonActive, &GameManager::isPinkButtonActive,   &GameManager::isYellowButtonActive,
    &GameManager::isTourquoisButtonActive, &GameManager::isVioletButtonActive,
};

enum : int { R, G, B, O, P, Y, T, V };

// The buttons each Snake colour scenario shows; row 0 is scenario 1.
const std::array<std::initializer_list<int>, 18> kScenarios = {{
    {R, G, B}, {O, P, T}, {R, B, Y}, {G, O, V}, {B, Y, T}, {G, P, T}, {Y, T, V},
    {R, G, B, Y}, {R, G, Y, T}, {O, P, Y, T}, {G, O, P, T}, {G, Y, T, V}, {G, O, T, V}, {B, O, Y, T},
    {R, G, B, Y, T}, {G, B, O, Y, T}, {G, O, P, Y, T}, {G, O, Y, T, V},
}};

}  // namespace

void GameManager::ShowColourButton(int colour, bool shown) { show(this->*kButtons[colour], shown); }

// Greying hides the colour layer and switches the button component off: the button stays on
// screen, grey, and takes no taps. Whether its object is shown is left alone.
void GameManager::SetColourUsable(int colour, bool usable) {
    show(this->*kImages[colour], usable);
    if (engine::Button* b = (this->*kButtons[colour]).get()) b->setEnabled(usable);
}

#define GM_FORWARD_COLOUR(Handler)                                                               \
    void GameManager::Handler() {                                                                \
        if (auto* p = PlayerComponent<PlayerInteractionLink>(#Handler, "PlayerInteraction")) p->Handler(); \
    }
GM_FORWARD_COLOUR(RedButton_isClicked)
GM_FORWARD_COLOUR(GreenButton_isClicked)
GM_FORWARD_COLOUR(BlueButton_isClicked)
GM_FORWARD_COLOUR(OrangeButton_isClicked)
GM_FORWARD_COLOUR(PinkButton_isClicked)
GM_FORWARD_COLOUR(YellowButton_isClicked)
GM_FORWARD_COLOUR(TourquoisButton_isClicked)
GM_FORWARD_COLOUR(VioletButton_isClicked)
#undef GM_FORWARD_COLOUR

void GameManager::StartPatternButton_isClicked() {
    isPatternRoundStarted = true;
    show(startPatternButton, false);
    for (int c = 0; c < kColours; ++c) ShowColourButton(c, true);
    if (auto* movement = PlayerComponent<PlayerMovementLink>("StartPatternButton_isClicked", "PlayerMovement"))
        movement->setEnabled(true);
}

void GameManager::PrepareNextPatternRound() {
    isPatternRoundStarted = false;
    patternTimer = 0;
    show(startPatternButton, true);
    setFill(timeLeftInPatternSlider, 1.0f);
    if (totalTimeOfPattern > 200) totalTimeOfPattern = 200;
    setNumber(timeLeftInPatternText, wholePart(totalTimeOfPattern));
    for (int c = 0; c < kColours; ++c) ShowColourButton(c, false);
    for (int c = 0; c < kColours; ++c) this->*kFlags[c] = false;
    for (int c = 0; c < kColours; ++c) SetColourUsable(c, true);
}

void GameManager::SetPatternButtonsToGrey() {
    for (int c = 0; c < kColours; ++c) SetColourUsable(c, true);
    for (int c = 0; c < kColours; ++c)
        if (!(this->*kFlags[c])) SetColourUsable(c, false);
}

void GameManager::SetSzenarioButtons(int scenario) {
    const int row = scenario >= 2 && scenario <= 18 ? scenario - 1 : 0;
    std::array<bool, kColours> shown{};
    for (int c : kScenarios[static_cast<size_t>(row)]) shown[static_cast<size_t>(c)] = true;
    for (int c = 0; c < kColours; ++c) ShowColourButton(c, shown[static_cast<size_t>(c)]);
}
