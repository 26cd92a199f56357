// The character shop on the game scene: what it opens on, viewing, choosing and buying, and the
// one-time wiring of its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/CharacterShopCatalogue.h"
#include "controller/SceneStartFixture.h"
#include "platform/ui/Scrollbar.h"

using namespace controller_test;

namespace {

// Eighteen holders, as many as the catalogue has entries. The names are spelled out because they
// follow no single pattern: player004001Holder lacks the "Big" the others have. shownHolder sees
// only this list, so a holder left out would read as "" while it is on screen.
const std::vector<std::string> kHolders = {"player001BigHolder",    "player002BigHolder",    "player003BigHolder",
                                           "player004001Holder",    "player004002BigHolder", "player004003BigHolder",
                                           "player004004BigHolder", "player005BigHolder",    "player006BigHolder",
                                           "player007BigHolder",    "player008BigHolder",    "player009BigHolder",
                                           "player010BigHolder",    "player011001BigHolder", "player011002BigHolder",
                                           "player012001BigHolder", "player012002BigHolder", "player013BigHolder"};

// The tests write the store, open the shop and read the scene back. The shop takes the stored
// choice when it opens and ownership when a character is viewed, so a value set in between shows
// only after the next opening or view.
class CharacterShop : public SceneStart {
protected:
    void SetUp() override { loadReturning(); }
    // Calls the two handlers directly instead of tapping, so opening does not depend on how those
    // buttons are wired.
    void open() {
        startPage->MoreShopsButton_isClicked();
        characterShop->PlayerShopButton_isClicked();
    }
    float scroll() { return characterShop->playerShopScrollbar->value(); }
    // The one display holder shown, or "" when none or several are.
    std::string shownHolder() {
        // Comparing the result with one name checks two things at once: that holder is shown, and
        // the other seventeen are hidden.
        std::string one;
        for (const std::string& h : kHolders) {
            if (!shown(h)) continue;
            if (!one.empty()) return "several";
            one = h;
        }
        return one;
    }
    // Which of the select, selected and buy buttons of a code are shown, as "select", "selected",
    // "buy", "" or a combination.
    std::string buttonsOf(const std::string& code) {
        // The order is fixed by the loop, so a select and a buy button shown together read as
        // "Select+Buy". A button the scene does not have adds nothing, the same as a hidden one.
        std::string out;
        for (const char* b : {"Select", "Selected", "Buy"}) {
            engine::GameObject* g = findAny(tw.world(), "player" + code + b + "Button");
            if (g && g->activeInHierarchy()) out += out.empty() ? b : std::string("+") + b;
        }
        return out;
    }
    void set(const char* key, int v) { tw.settings().setInt(key, v); }
    engine::Vec3 localPosition(const std::string& name) { return object(name).transform().localPosition(); }
};

TEST_F(CharacterShop, EveryWidgetOfTheShopIsInTheScene) {
    // Compared with an empty list and not by size, so that a failure prints the entries that came
    // back.
    EXPECT_EQ(characterShop->BindShopSceneFields(tw.world()), std::vector<std::string>{});
    EXPECT_FALSE(shown("playerShopHolder"));
}

TEST_F(CharacterShop, AFreshStoreOpensOnCharacterOneSelectedAtTheListStart) {
    open();
    EXPECT_FALSE(shown("moreShopsHolder"));
    EXPECT_TRUE(shown("playerShopHolder"));
    EXPECT_EQ(shownHolder(), "player001BigHolder");
    EXPECT_EQ(buttonsOf("001"), "Selected");
    EXPECT_EQ(scroll(), 0.0f);
    EXPECT_EQ(characterShop->localSelectedPlayer, 1);
}

TEST_F(CharacterShop, AStoredFamilyMemberOpensOnItsHolderModelAndScrollPosition) {
    for (const char* k :
         {"Player004001Unlocked", "Player004002Unlocked", "Player004003Unlocked", "Player004004Unlocked"})
        set(k, 1);
    set("PlayerSelect", 4003);
    open();
    // The stored number 4003 stands for the code 004003 used in object names, just as 11002 stands
    // for 011002.
    EXPECT_EQ(shownHolder(), "player004003BigHolder");
    EXPECT_EQ(buttonsOf("004003"), "Selected");
    EXPECT_TRUE(shown("player004003Big"));
    for (const char* m : {"player004001Big", "player004002Big", "player004004Big"}) EXPECT_FALSE(shownSelf(m)) << m;
    EXPECT_EQ(scroll(), 0.12f);
}

// 104 matches no holder, so character one is displayed while the choice itself stays 104. That is
// why its button reads "Select" and not "Selected". The first tap must still hide that button,
// although character one was never the chosen one.
TEST_F(CharacterShop, AnEditorSlotChoiceOpensOnCharacterOneUntilAViewButtonIsTapped) {
    set("PlayerSelect", 104);
    open();
    EXPECT_EQ(shownHolder(), "player001BigHolder");
    EXPECT_EQ(buttonsOf("001"), "Select");
    EXPECT_EQ(scroll(), 0.0f);
    EXPECT_EQ(characterShop->localSelectedPlayer, 104);
    tap("player002ButtonInScrollView");
    EXPECT_EQ(buttonsOf("001"), "");
    EXPECT_EQ(shownHolder(), "player002BigHolder");
    EXPECT_EQ(buttonsOf("002"), "Buy");
}

TEST_F(CharacterShop, ScrollPositionOnOpeningFollowsTheStoredChoice) {
    struct Case {
        int choice;
        float scroll;
    };
    // The order matters for the last case: 13 leaves the bar at 1, so -7, which belongs to no
    // character, passes only if opening puts the bar back to 0.
    for (const Case& c : {Case{3, 0}, Case{5, 0.22f}, Case{6, 0.385f}, Case{10, 0.834f}, Case{11002, 0.972f},
                          Case{12001, 1}, Case{13, 1}, Case{-7, 0}}) {
        set("PlayerSelect", c.choice);
        open();
        EXPECT_EQ(scroll(), c.scroll) << c.choice;
        characterShop->BackFromPlayerShopButton_isClicked();
    }
}

TEST_F(CharacterShop, ButtonOfAViewedCharacterFollowsOwnershipAndTheStoredChoice) {
    struct Case {
        int unlocked;
        int choice;
        const char* shown;
    };
    // Opened once for all four cases, so the later store changes have to be picked up by the tap
    // on the tile alone.
    open();
    // Ownership is decided before the choice: an unowned 8 shows "Buy" even while it is the stored
    // choice. Only the value 1 counts as owned, since 2 also gives "Buy".
    for (const Case& c : {Case{0, 8, "Buy"}, Case{1, 8, "Selected"}, Case{1, 2, "Select"}, Case{2, 8, "Buy"}}) {
        set("Player008Unlocked", c.unlocked);
        set("PlayerSelect", c.choice);
        tap("player008ButtonInScrollView");
        EXPECT_EQ(buttonsOf("008"), c.shown) << c.unlocked << " " << c.choice;
        EXPECT_EQ(shownHolder(), "player008BigHolder");
    }
    // Viewing it again hid its buttons before showing the fitting one.
    EXPECT_EQ(characterShop->localSelectedPlayer, 8);
    // After four taps on one tile the current and the previous view are the same character, so
    // hiding the previous buttons has to come before showing the new one.
    EXPECT_EQ(characterShop->previousLocalSelectedPlayer, 8);
}

TEST_F(CharacterShop, ViewingTheSecondSnowmanSwitchesModelAndNameTag) {
    open();
    tap("player011001ButtonInScrollView");
    EXPECT_EQ(buttonsOf("011001"), "Select");
    EXPECT_TRUE(shown("player011NameTag01"));
    tap("player011002ButtonInScrollView");
    // The first snowman's button must go when the second is viewed, although both belong to one
    // family.
    EXPECT_EQ(buttonsOf("011001"), "");
    EXPECT_EQ(buttonsOf("011002"), "Select");
    EXPECT_EQ(shownHolder(), "player011002BigHolder");
    EXPECT_TRUE(shown("player011002Big"));
    EXPECT_FALSE(shownSelf("player011001Big"));
    EXPECT_TRUE(shown("player011NameTag02"));
    EXPECT_FALSE(shownSelf("player011NameTag01"));
    tap("player011002SelectButton");
    EXPECT_EQ(stored("PlayerSelect"), 11002);
    EXPECT_EQ(buttonsOf("011002"), "Selected");
}

TEST_F(CharacterShop, TheCharactersOwnedFromTheStartNeverShowABuyButton) {
    open();
    for (const char* code : {"011001", "011002", "012001", "012002", "013", "001"}) {
        tap("player" + std::string(code) + "ButtonInScrollView");
        // Wrapping "001" in a string compares the text; two plain literals would compare
        // addresses. Character one is the stored choice here, hence "Selected".
        EXPECT_EQ(buttonsOf(code), code == std::string("001") ? "Selected" : "Select") << code;
    }
    // The family tiles run their first member's view.
    tap("player012001ButtonFromScrollView");
    // The loop ended on character one, so this holder can only be shown if the family tile ran the
    // view.
    EXPECT_EQ(shownHolder(), "player012001BigHolder");
}

TEST_F(CharacterShop, ReopeningShowsTheNewChoiceAndHidesTheButtonsLeftOnScreen) {
    open();
    tap("player009ButtonInScrollView");
    EXPECT_EQ(buttonsOf("009"), "Buy");
    tap("backFromPlayerShopButton");
    EXPECT_TRUE(shown("moreShopsHolder"));
    EXPECT_FALSE(shown("playerShopHolder"));
    set("Player002Unlocked", 1);
    set("PlayerSelect", 2);
    // Going back already led to the shop menu, so only the second of open's two handlers is
    // needed.
    characterShop->PlayerShopButton_isClicked();
    EXPECT_FALSE(shownSelf("player009BuyButton"));
    EXPECT_EQ(shownHolder(), "player002BigHolder");
    EXPECT_EQ(buttonsOf("002"), "Selected");
    EXPECT_EQ(scroll(), 0.0f);
}

TEST_F(CharacterShop, ReopeningAddsNoHandlerTwice) {
    open();
    characterShop->BackFromPlayerShopButton_isClicked();
    open();
    characterShop->BackFromPlayerShopButton_isClicked();
    open();
    const auto& all = CharacterShopCatalogue::entries();
    int wired = 0;
    // The leading colons reach the controller's class; without them the name would mean this test
    // fixture.
    for (const ::CharacterShop::PlayerShopWidgets& w : characterShop->playerShopWidgets) {
        for (const GameManager::ButtonRef* b :
             {&w.buttonInScrollView, &w.buttonFromScrollView, &w.selectButton, &w.buyButton}) {
            // Not every character has all four buttons, so absent ones are skipped here and the
            // total below accounts for them.
            if (!*b) continue;
            // The shop has been opened three times by now, so wiring on each opening would give 3
            // here.
            EXPECT_EQ((*b)->onClick().listenerCount(), 1u) << (*b)->gameObject().name();
            ++wired;
        }
        EXPECT_EQ(w.selectedButton->onClick().listenerCount(), 0u);
    }
    // 51 of the 72 possible places (18 characters with four buttons each) are filled. Without this
    // total, a button that lost its binding would be skipped above unnoticed.
    EXPECT_EQ(wired, 51);
    EXPECT_EQ(all.size(), 18u);
}

// One purchase attempt. The price is not a field but follows from the coins before and after: 100
// to 70 means character 2 costs 30. The code must name the same character as the number, since it
// builds both the object names and the store key.
struct Purchase {
    int coins;
    int character;
    const char* code;
    bool bought;
    int coinsAfter;
};

class CharacterPurchase : public CharacterShop, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CharacterPurchase, PaysFromTheBalanceOrShakesTheBuyButton) {
    const Purchase& p = GetParam();
    set("Coins", p.coins);
    open();
    const std::string code = p.code;
    tap("player" + code + "ButtonInScrollView");
    // Taken before the tap, because a refused purchase starts moving the button.
    const engine::Vec3 rest = localPosition("player" + code + "BuyButton");
    tap("player" + code + "BuyButton");
    EXPECT_EQ(stored("Coins"), p.coinsAfter);
    EXPECT_EQ(stored(("Player" + code + "Unlocked").c_str()), p.bought ? 1 : 0);
    if (p.bought) {
        EXPECT_EQ(text("coinText"), std::to_string(p.coinsAfter));
        EXPECT_EQ(stored("PlayerSelect"), p.character);
        EXPECT_EQ(buttonsOf(code), "Selected");
        return;
    }
    EXPECT_EQ(stored("PlayerSelect"), 1);
    EXPECT_EQ(buttonsOf(code), "Buy");
    // The button is sampled twice: away from its place 0.3 seconds in, and back on it by 1.3
    // seconds.
    tw.advance(0.3f);
    EXPECT_NE(localPosition("player" + code + "BuyButton"), rest) << "shaking";
    tw.advance(1.0f);
    EXPECT_EQ(localPosition("player" + code + "BuyButton"), rest) << "back at rest";
}

// Balances of 69 and 70 sit on either side of character 3's price: exactly the price is enough,
// one coin less is refused.
INSTANTIATE_TEST_SUITE_P(Balances, CharacterPurchase,
                         ::testing::Values(Purchase{350, 7, "007", true, 0}, Purchase{350, 8, "008", false, 350},
                                           Purchase{100, 2, "002", true, 70}, Purchase{69, 3, "003", false, 69},
                                           Purchase{70, 3, "003", true, 0}));

TEST_F(CharacterShop, TheRobotFamilyIsPaidOnceFromAnyVariantsView) {
    set("Coins", 400);
    open();
    tap("player004003ButtonInScrollView");
    EXPECT_EQ(buttonsOf("004003"), "Buy");
    tap("player004003BuyButton");
    // The family costs 150 in all, not for each variant: 400 - 150 = 250.
    EXPECT_EQ(stored("Coins"), 250);
    EXPECT_EQ(text("coinText"), "250");
    for (const char* k :
         {"Player004001Unlocked", "Player004002Unlocked", "Player004003Unlocked", "Player004004Unlocked"})
        EXPECT_EQ(stored(k), 1) << k;
    // Buying chooses the family's first member, whichever variant was on view.
    EXPECT_EQ(stored("PlayerSelect"), 4001);
    // The viewed variant is owned now and not the stored choice.
    EXPECT_EQ(buttonsOf("004003"), "Select");
    EXPECT_EQ(buttonsOf("004001"), "");
    // A second purchase of the family takes nothing.
    characterShop->Player004BuyButton_isClicked();
    // The handler is called directly because an owned variant no longer shows a buy button. It
    // runs once with 4003 on view and once with 4001.
    tap("player004001ButtonInScrollView");
    characterShop->Player004BuyButton_isClicked();
    EXPECT_EQ(stored("Coins"), 250);
    EXPECT_EQ(buttonsOf("004001"), "Selected");
}

// 149 is one coin below the family's price. The four variants share one buy handler but have
// separate buttons, so the handler must find the one on view; the first variant's button is
// measured too, to show that it stays still.
TEST_F(CharacterShop, TooFewCoinsForTheRobotsShakesTheButtonThatWasTapped) {
    set("Coins", 149);
    open();
    tap("player004002ButtonInScrollView");
    const engine::Vec3 rest = localPosition("player004002BuyButton");
    const engine::Vec3 firstRest = localPosition("player004001BuyButton");
    tap("player004002BuyButton");
    tw.advance(0.3f);
    EXPECT_NE(localPosition("player004002BuyButton"), rest);
    EXPECT_EQ(localPosition("player004001BuyButton"), firstRest);
    EXPECT_EQ(stored("Coins"), 149);
    EXPECT_EQ(stored("Player004002Unlocked"), 0);
}

}  // namespace
