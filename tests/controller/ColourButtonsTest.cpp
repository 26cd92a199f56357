/*
 * Drives the eight colour buttons through GameManager and checks what the scene then shows. In a
 * pattern round the tests set one flag per colour, SetPatternButtonsToGrey turns the flags into
 * usable or grey buttons, StartPatternButton_isClicked brings the buttons on screen, and
 * PrepareNextPatternRound resets it all for the next board. Being on screen and being grey are
 * separate states, and the helpers read them separately. A colour is an index from 0 to 7
 * throughout, in the order of kColours, which the flags and the scenario rows have to share.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "ControllerTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

using namespace controller_test;

namespace {

// The spellings are part of the scene's object names, \"tourquois\" included: the helpers append
// \"Button\" or \"PatternButtonImage\" to them to find the objects.
const std::array<std::string, 8> kColours = {"red", "green", "blue", "orange", "pink", "yellow", "tourquois", "violet"};

class ColourButtons : public ControllerScene {
protected:
    // Returns the address of the controller's own field, so a test can both set and read it. The
    // array is local, but the pointer taken from it stays good as long as gm does. c must be 0 to
    // 7.
    bool* flag(int c) {
        bool* flags[8] = {&gm->isRedButtonActive,       &gm->isGreenButtonActive, &gm->isBlueButtonActive,
                          &gm->isOrangeButtonActive,    &gm->isPinkButtonActive,  &gm->isYellowButtonActive,
                          &gm->isTourquoisButtonActive, &gm->isVioletButtonActive};
        return flags[c];
    }
    engine::Button& button(int c) { return *object(kColours[c] + "Button").getComponent<engine::Button>(); }
    bool colourShown(int c) { return shownSelf(kColours[c] + "PatternButtonImage"); }
    // A colour counts as usable only when its image is shown and its button is enabled, so half a
    // greying is noticed.
    bool usable(int c) { return colourShown(c) && button(c).enabled(); }
    bool takesTaps(int c) { return engine::UiSystem::takesTaps(object(kColours[c] + "Button")); }
    // Collects the indices of the buttons that are themselves active, grey or not, so that a whole
    // row can be compared at once.
    std::set<int> shownButtons() {
        std::set<int> out;
        for (int c = 0; c < 8; ++c)
            if (shownSelf(kColours[c] + "Button")) out.insert(c);
        return out;
    }
};

TEST_F(ColourButtons, PreparingABoardCapsTheBudgetAndResetsTheButtons) {
    struct Case {
        float budget;
        float expected;
        const char* shownText;
    };
    // 260.5 is cut to the limit of 200, 200 itself passes unchanged, and 12.9 keeps its fraction
    // as a value while the text shows 12, cut off and not rounded to 13.
    for (const Case& c : {Case{260.5f, 200.0f, "200"}, Case{200.0f, 200.0f, "200"}, Case{12.9f, 12.9f, "12"}}) {
        SCOPED_TRACE(c.budget);
        // From here to the prepare call the board is left used: round started, timer at 3, flags
        // set and blue grey. Each reset checked below is then a visible change.
        for (int i = 0; i < 8; ++i) *flag(i) = true;
        gm->SetPatternButtonsToGrey();
        gm->StartPatternButton_isClicked();
        gm->patternTimer = 3.0f;
        gm->totalTimeOfPattern = c.budget;
        gm->SetPatternButtonsToGrey();
        *flag(2) = false;
        gm->SetPatternButtonsToGrey();  // blue greyed on the previous board

        gm->PrepareNextPatternRound();
        EXPECT_FALSE(gm->isPatternRoundStarted);
        EXPECT_EQ(gm->patternTimer, 0.0f);
        EXPECT_EQ(gm->totalTimeOfPattern, c.expected);
        EXPECT_EQ(text("timeLeftInPatternText"), c.shownText);
        // The slider shows the share of time left, so it is full for each budget, 12.9 as well as
        // 200.
        EXPECT_EQ(fill("timeLeftInPatternSlider"), 1.0f);
        EXPECT_TRUE(shownSelf("startPatternButton"));
        EXPECT_TRUE(shownButtons().empty());
        // The flags are all false and yet the colours are usable. Clearing a flag does not grey
        // anything by itself; that happens at the next SetPatternButtonsToGrey.
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(*flag(i)) << kColours[i];
            EXPECT_TRUE(usable(i)) << kColours[i] << ": no greying of the previous board survives";
        }
    }
}

TEST_F(ColourButtons, GreyingFollowsExactlyTheFlags) {
    // The order makes colours go both ways: red is usable, then grey for two boards, then usable
    // again, so a greying that could not be undone would fail on the last board.
    const std::set<int> boards[] = {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 6}, {}, {0, 7}};
    // Starting the round puts the buttons on screen, which the last check in the loop relies on.
    gm->StartPatternButton_isClicked();
    for (const std::set<int>& needed : boards) {
        for (int c = 0; c < 8; ++c) *flag(c) = needed.count(c) != 0;
        gm->SetPatternButtonsToGrey();
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(kColours[c]);
            EXPECT_EQ(usable(c), needed.count(c) != 0);
            EXPECT_EQ(takesTaps(c), needed.count(c) != 0) << "a grey button is on screen but takes no taps";
            EXPECT_TRUE(shownSelf(kColours[c] + "Button")) << "greying never hides the button";
        }
    }
}

TEST_F(ColourButtons, StartButtonStartsTheRoundAndTheCharactersMovement) {
    *flag(0) = true;
    *flag(3) = true;
    // Preparing clears the flags, which is why both are set again afterwards and only then turned
    // into grey buttons.
    gm->PrepareNextPatternRound();
    *flag(0) = true;
    *flag(3) = true;
    gm->SetPatternButtonsToGrey();
    ASSERT_FALSE(movement->enabled());

    gm->StartPatternButton_isClicked();
    EXPECT_TRUE(gm->isPatternRoundStarted);
    EXPECT_FALSE(shownSelf("startPatternButton"));
    // All eight appear, although only red and orange can be used on this board.
    EXPECT_EQ(shownButtons().size(), 8u);
    EXPECT_TRUE(usable(0));
    EXPECT_TRUE(usable(3));
    EXPECT_FALSE(usable(1)) << "the colours greyed for the board stay grey";
    EXPECT_TRUE(movement->enabled());
}

TEST_F(ColourButtons, ColourHandlersReachTheCharacterRegisteredAtTheTap) {
    gm->RedButton_isClicked();
    gm->GreenButton_isClicked();
    gm->BlueButton_isClicked();
    gm->OrangeButton_isClicked();
    gm->PinkButton_isClicked();
    gm->YellowButton_isClicked();
    gm->TourquoisButton_isClicked();
    gm->VioletButton_isClicked();
    // The handlers were called in the order of kColours, so one that passes on the wrong colour
    // shows up at its place in the list.
    EXPECT_EQ(interaction->calls,
              (std::vector<std::string>{"Red", "Green", "Blue", "Orange", "Pink", "Yellow", "Tourquois", "Violet"}));

    // A new character replaces the old one; the next tap goes to it.
    tw.world().destroyImmediate(interaction->gameObject());
    engine::GameObject& next = tw.world().createObject("next character");
    next.setTag("Player");
    auto& nextInteraction = next.addComponent<FakeInteraction>();
    gm->GetPlayerInformation();
    gm->PinkButton_isClicked();
    EXPECT_EQ(nextInteraction.calls, std::vector<std::string>{"Pink"});
}

TEST_F(ColourButtons, WithoutACharacterTheHandlersLogAndStop) {
    gm->SetPlayerInformationToNull();
    gm->RedButton_isClicked();
    EXPECT_TRUE(tw.logged("RedButton_isClicked: no character is registered"));
    gm->StartPatternButton_isClicked();
    EXPECT_TRUE(tw.logged("StartPatternButton_isClicked: no character is registered"));
    // Starting the round and hiding the start button come before the character is needed, so its
    // absence stops only the movement.
    EXPECT_TRUE(gm->isPatternRoundStarted) << "the steps before the character still ran";
    EXPECT_FALSE(shownSelf("startPatternButton"));

    // A character without the expected components.
    engine::GameObject& bare = tw.world().createObject("bare");
    bare.setTag("Player");
    tw.world().destroyImmediate(interaction->gameObject());
    gm->GetPlayerInformation();
    // Makes sure the lookup took the bare object; otherwise the messages below would not be about
    // missing components.
    ASSERT_EQ(gm->playerInformation.get(), &bare);
    gm->VioletButton_isClicked();
    EXPECT_TRUE(tw.logged("VioletButton_isClicked: the character has no PlayerInteraction"));
    gm->StartPatternButton_isClicked();
    EXPECT_TRUE(tw.logged("StartPatternButton_isClicked: the character has no PlayerMovement"));
}

TEST_F(ColourButtons, SnakeScenariosShowTheirRowAndAnyOtherValueShowsRowOne) {
    // Numbered like kColours, from R = 0 to V = 7, so that a row can be compared directly with the
    // indices from shownButtons().
    enum { R, G, B, O, P, Y, T, V };
    const std::set<int> rows[18] = {
        {R, G, B},    {O, P, T},    {R, B, Y},       {G, O, V},       {B, Y, T},       {G, P, T},
        {Y, T, V},    {R, G, B, Y}, {R, G, Y, T},    {O, P, Y, T},    {G, O, P, T},    {G, Y, T, V},
        {G, O, T, V}, {B, O, Y, T}, {R, G, B, Y, T}, {G, B, O, Y, T}, {G, O, P, Y, T}, {G, O, Y, T, V},
    };
    // Each scenario after a different one, so every call must set all eight.
    for (int s = 18; s >= 1; --s) {
        // Sets a neighbouring scenario first: 18 follows 2, and each other s follows s + 1.
        // Scenario 1 {R, G, B} thus comes after 2 {O, P, T}, and all six of those buttons have to
        // change.
        gm->SetSzenarioButtons(s == 18 ? 2 : s + 1);
        gm->SetSzenarioButtons(s);
        EXPECT_EQ(shownButtons(), rows[s - 1]) << "scenario " << s;
    }
    for (int other : {0, 19, -3, 1000}) {
        // Scenario 18 shows neither red nor blue, so row one cannot simply be left over from
        // before.
        gm->SetSzenarioButtons(18);
        gm->SetSzenarioButtons(other);
        EXPECT_EQ(shownButtons(), rows[0]) << "scenario " << other;
    }
    gm->SetPatternButtonsToGrey();
    // Scenario 3 includes red and shows its button, yet the red image hidden by the greying has to
    // stay hidden.
    gm->SetSzenarioButtons(3);
    EXPECT_FALSE(colourShown(0)) << "the scenarios leave the colour images alone";
}

}  // namespace
