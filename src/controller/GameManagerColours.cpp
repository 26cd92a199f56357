// The eight colour buttons, the Pattern board's start button and the preparation of each board.
#include <array>
#include <initializer_list>

#include "controller/GameColours.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/UiWrite.h"

using namespace ui_write;

namespace {

// The controller's own fields of each colour, under the names the colour table gives them.
struct ColourMembers {
    GameManager::ButtonRef GameManager::*button;
    GameManager::ImageRef GameManager::*image;
    bool GameManager::*flag;
};

constexpr ColourArray<ColourMembers> kMembers = {{{
    {&GameManager::redButton, &GameManager::redPatternButtonImage, &GameManager::isRedButtonActive},
    {&GameManager::greenButton, &GameManager::greenPatternButtonImage, &GameManager::isGreenButtonActive},
    {&GameManager::blueButton, &GameManager::bluePatternButtonImage, &GameManager::isBlueButtonActive},
    {&GameManager::orangeButton, &GameManager::orangePatternButtonImage, &GameManager::isOrangeButtonActive},
    {&GameManager::pinkButton, &GameManager::pinkPatternButtonImage, &GameManager::isPinkButtonActive},
    {&GameManager::yellowButton, &GameManager::yellowPatternButtonImage, &GameManager::isYellowButtonActive},
    {&GameManager::tourquoisButton, &GameManager::tourquoisPatternButtonImage,
     &GameManager::isTourquoisButtonActive},
    {&GameManager::violetButton, &GameManager::violetPatternButtonImage, &GameManager::isVioletButtonActive},
}}};

using enum GameColour;

// The buttons each Snake colour scenario shows; row 0 is scenario 1.
const std::array<std::initializer_list<GameColour>, 18> kScenarios = {{
    {Red, Green, Blue}, {Orange, Pink, Tourquois}, {Red, Blue, Yellow}, {Green, Orange, Violet},
    {Blue, Yellow, Tourquois}, {Green, Pink, Tourquois}, {Yellow, Tourquois, Violet},
    {Red, Green, Blue, Yellow}, {Red, Green, Yellow, Tourquois}, {Orange, Pink, Yellow, Tourquois},
    {Green, Orange, Pink, Tourquois}, {Green, Yellow, Tourquois, Violet}, {Green, Orange, Tourquois, Violet},
    {Blue, Orange, Yellow, Tourquois}, {Red, Green, Blue, Yellow, Tourquois}, {Green, Blue, Orange, Yellow, Tourquois},
    {Green, Orange, Pink, Yellow, Tourquois}, {Green, Orange, Yellow, Tourquois, Violet},
}};

}  // namespace

GameManager::ButtonRef& GameManager::ColourButton(GameColour c) { return this->*kMembers[c].button; }

GameManager::ImageRef& GameManager::ColourButtonImage(GameColour c) { return this->*kMembers[c].image; }

bool& GameManager::ColourButtonActive(GameColour c) { return this->*kMembers[c].flag; }

void GameManager::ShowColourButton(GameColour colour, bool shown) { show(ColourButton(colour), shown); }

// Greying hides the colour layer and switches the button component off: the button stays on
// screen, grey, and takes no taps. Whether its object is shown is left alone.
void GameManager::SetColourUsable(GameColour colour, bool usable) {
    show(ColourButtonImage(colour), usable);
    if (engine::Button* b = ColourButton(colour).get()) b->setEnabled(usable);
}

void GameManager::ForwardColour(GameColour colour) {
    if (auto* p = PlayerComponent<PlayerInteractionLink>(rowOf(colour).handler, "PlayerInteraction"))
        p->PickColour(colour);
}

void GameManager::StartPatternButton_isClicked() {
    isPatternRoundStarted = true;
    show(startPatternButton, false);
    for (const GameColourRow& row : kGameColourTable) ShowColourButton(row.colour, true);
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
    for (const GameColourRow& row : kGameColourTable) ShowColourButton(row.colour, false);
    for (const GameColourRow& row : kGameColourTable) ColourButtonActive(row.colour) = false;
    for (const GameColourRow& row : kGameColourTable) SetColourUsable(row.colour, true);
}

void GameManager::SetPatternButtonsToGrey() {
    for (const GameColourRow& row : kGameColourTable) SetColourUsable(row.colour, true);
    for (const GameColourRow& row : kGameColourTable)
        if (!ColourButtonActive(row.colour)) SetColourUsable(row.colour, false);
}

void GameManager::SetSzenarioButtons(int scenario) {
    const int row = scenario >= 2 && scenario <= 18 ? scenario - 1 : 0;
    ColourArray<bool> shown{};
    for (GameColour c : kScenarios[static_cast<size_t>(row)]) shown[c] = true;
    for (const GameColourRow& r : kGameColourTable) ShowColourButton(r.colour, shown[r.colour]);
}
