// The eight colour buttons, the Pattern board's start button and the preparation of each board.
#include <array>

#include "controller/GameColours.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/SnakeScenarios.h"
#include "controller/UiWrite.h"

using namespace ui_write;

namespace {

using Self = GameManager;

// The rows name no colour: position alone ties them to a `GameColour`, through `kFields[c]`. They
// must stay in that type's order, or one colour's taps would act on another's button, image and
// flag.
constexpr ColourArray<Self::ColourFields> kFields = {{{
    {&Self::redButton, &Self::redPatternButtonImage, &Self::isRedButtonActive, &Self::RedButton_isClicked},
    {&Self::greenButton, &Self::greenPatternButtonImage, &Self::isGreenButtonActive, &Self::GreenButton_isClicked},
    {&Self::blueButton, &Self::bluePatternButtonImage, &Self::isBlueButtonActive, &Self::BlueButton_isClicked},
    {&Self::orangeButton, &Self::orangePatternButtonImage, &Self::isOrangeButtonActive, &Self::OrangeButton_isClicked},
    {&Self::pinkButton, &Self::pinkPatternButtonImage, &Self::isPinkButtonActive, &Self::PinkButton_isClicked},
    {&Self::yellowButton, &Self::yellowPatternButtonImage, &Self::isYellowButtonActive, &Self::YellowButton_isClicked},
    {&Self::tourquoisButton, &Self::tourquoisPatternButtonImage, &Self::isTourquoisButtonActive,
     &Self::TourquoisButton_isClicked},
    {&Self::violetButton, &Self::violetPatternButtonImage, &Self::isVioletButtonActive, &Self::VioletButton_isClicked},
}}};

}  // namespace

const GameManager::ColourFields& GameManager::ColourFieldsOf(GameColour c) { return kFields[c]; }

GameManager::ButtonRef& GameManager::ColourButton(GameColour c) { return this->*kFields[c].button; }

GameManager::ImageRef& GameManager::ColourButtonImage(GameColour c) { return this->*kFields[c].image; }

// Returns a reference into the controller, so callers can set the flag as well as read it.
bool& GameManager::ColourButtonActive(GameColour c) { return this->*kFields[c].flag; }

void GameManager::ShowColourButton(GameColour colour, bool shown) { show(ColourButton(colour), shown); }

// Greying hides the colour layer and switches the button component off: the button stays on
// screen, grey, and takes no taps. Whether its object is shown is left alone.
void GameManager::SetColourUsable(GameColour colour, bool usable) {
    show(ColourButtonImage(colour), usable);
    if (engine::Button* b = ColourButton(colour).get()) b->setEnabled(usable);
}

// The colour handlers' shared step: the pick goes to the player's component, and is dropped if
// there is none.
void GameManager::ForwardColour(GameColour colour) {
    if (auto* p = PlayerComponent<PlayerInteractionLink>(rowOf(colour).handler, "PlayerInteraction"))
        p->PickColour(colour);
}

// Opens the round that `PrepareNextPatternRound` set up. The colour buttons appear even when no
// movement component is found.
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
    // Must come before the text is written, so that the player sees the capped value: 250 becomes
    // 200, while 180 stays.
    if (totalTimeOfPattern > 200) totalTimeOfPattern = 200;
    setNumber(timeLeftInPatternText, wholePart(totalTimeOfPattern));
    for (const GameColourRow& row : kGameColourTable) ShowColourButton(row.colour, false);
    for (const GameColourRow& row : kGameColourTable) ColourButtonActive(row.colour) = false;
    // Done while the buttons are hidden, so they appear in colour at the start and keep no grey
    // from the last board.
    for (const GameColourRow& row : kGameColourTable) SetColourUsable(row.colour, true);
}

// Greys each colour whose flag is false. The first pass brings back colours greyed earlier, so the
// result depends on the flags alone. With all flags false, as after `PrepareNextPatternRound`,
// every colour goes grey.
void GameManager::SetPatternButtonsToGrey() {
    for (const GameColourRow& row : kGameColourTable) SetColourUsable(row.colour, true);
    for (const GameColourRow& row : kGameColourTable)
        if (!ColourButtonActive(row.colour)) SetColourUsable(row.colour, false);
}

void GameManager::SetSzenarioButtons(int scenario) {
    // Starts all false, so a colour the scenario doesn't list is hidden, and an empty list hides
    // them all. A colour listed twice does no harm. Greying isn't touched.
    ColourArray<bool> shown{};
    for (GameColour c : snakeScenario(scenario).list()) shown[c] = true;
    for (const GameColourRow& r : kGameColourTable) ShowColourButton(r.colour, shown[r.colour]);
}
