// The terms screen and the name entry a new player passes, and the way back to the name entry
// from the options.
#include <gtest/gtest.h>

#include <string>

#include "controller/SceneStartFixture.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using namespace controller_test;

namespace {

// Drives the name entry by setting or typing text and tapping buttons, then checks which panels
// show and what the settings hold. For a new player the terms lie over the name button, so a test
// accepts them before it calls choose(). A confirmed name ends in one of three ways: the field
// shakes, the too-long notice appears, or the name is stored and the start page opens. Tests that
// loop over cases load the scene anew for each, and settings kept from one case carry over into
// the next.
const char* const kStartPage[] = {"gameLogoHolder", "playButton", "moreShopsButton", "highscoreButton",
                                  "optionsButton"};

class NameEntry : public SceneStart {
protected:
    void SetUp() override { load(); }  // a fresh data folder
    engine::InputField& field() { return *object("chooseNameInputField").getComponent<engine::InputField>(); }
    // Puts the text in without key presses and confirms with a real tap, so the button must be
    // uncovered by then.
    void choose(const std::string& name) {
        field().setText(name);
        tap("chooseNameButton");
    }
    void acceptTerms() { tap("acceptAGBButton"); }
    bool shaking() { return engine::Tween::isTweening(object("chooseNameInputField")); }
    // Either key alone counts as stored, so a refused name that left just the flag or just the
    // text behind would be noticed.
    bool anyNameStored() { return stored("PlayerNameCheck") != 0 || tw.settings().hasKey("PlayerName"); }
};

TEST_F(NameEntry, TermsCoverTheNameEntryUntilAccepted) {
    // The name entry's button lies under the terms: a tap there lands on the terms.
    const engine::ScreenRect r = object("chooseNameButton").getComponent<engine::RectTransform>()->screenRect();
    // Worked out while the terms still cover the button and used again after they are gone, so
    // both hits are tested at the same point.
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::GameObject* hit = engine::UiSystem::of(tw.world()).raycastTargetAt(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->name(), "chooseNameButton");

    acceptTerms();
    EXPECT_FALSE(shown("agbHolder"));
    EXPECT_TRUE(shown("chooseNameHolder"));
    EXPECT_EQ(engine::UiSystem::of(tw.world()).pressTargetAt(centre), &object("chooseNameButton"));
    EXPECT_FALSE(anyNameStored()) << "accepting stores nothing";

    // Nothing was stored, so the second load treats the player as new and asks for the terms
    // again.
    load();  // leaving before a name was chosen
    EXPECT_TRUE(shown("agbHolder"));
    EXPECT_TRUE(shown("chooseNameHolder"));
}

TEST_F(NameEntry, BlankNamesShakeTheFieldAndStoreNothing) {
    // Twenty spaces are over the limit of eighteen and still count as blank: the field shakes and
    // no notice shows. From 21 spaces on the notice takes over, as the next test checks.
    for (size_t spaces : {0, 1, 19, 20}) {
        load();
        acceptTerms();
        choose(std::string(spaces, ' '));
        EXPECT_TRUE(shaking()) << spaces << " spaces";
        EXPECT_FALSE(shown("nameTooLongText")) << spaces;
        EXPECT_TRUE(shown("chooseNameHolder")) << spaces;
        EXPECT_FALSE(anyNameStored()) << spaces;
    }
}

TEST_F(NameEntry, LongNamesShowTheNoticeAndStoreNothing) {
    struct Case {
        const char* what;
        std::string name;
    };
    // The limit counts UTF-16 units, not characters. The last name has 18 characters, but the one
    // outside the BMP takes two units, which makes 17 + 2 = 19, one too many.
    const Case cases[] = {
        {"21 spaces", std::string(21, ' ')},
        {"19 letters", std::string(19, 'a')},
        {"17 letters and a character outside the BMP", std::string(17, 'a') + "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        load();
        acceptTerms();
        choose(c.name);
        EXPECT_TRUE(shown("nameTooLongText")) << c.what;
        EXPECT_FALSE(shaking()) << c.what;
        EXPECT_TRUE(shown("chooseNameHolder")) << c.what;
        EXPECT_FALSE(anyNameStored()) << c.what;
    }
}

TEST_F(NameEntry, NamesUpToEighteenUnitsAreStoredExactlyAsTyped) {
    // The second name is 20 bytes of UTF-8 but 18 units, so a limit on bytes would refuse it. The
    // others show that outer spaces are kept, that tabs do not count as blank and that format
    // characters are stored literally.
    const std::string names[] = {
        std::string(18, 'x'),
        std::string(16, 'a') + "\xF0\x9F\x98\x80",  // 16 + 2 units
        "  Ada ",
        "\t\t",
        "%s%n{0}\\",
    };
    for (const std::string& name : names) {
        load();
        acceptTerms();
        choose(name);
        EXPECT_EQ(tw.settings().getString("PlayerName"), name);
        EXPECT_EQ(stored("PlayerNameCheck"), 1) << name;
        EXPECT_FALSE(shown("chooseNameHolder")) << name;
        for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << name << ": " << w;
        // A stored name would make the next load skip the terms and the name entry, so both keys
        // are undone before the next name.
        tw.settings().deleteKey("PlayerName");
        tw.settings().setInt("PlayerNameCheck", 0);
    }
}

TEST_F(NameEntry, AnAcceptedNameOutlastsARestart) {
    acceptTerms();
    choose("Eighteen-units-ok!");
    ASSERT_EQ(tw.settings().getString("PlayerName"), "Eighteen-units-ok!");
    tw.reopenSettings();
    load();
    EXPECT_EQ(tw.settings().getString("PlayerName"), "Eighteen-units-ok!");
    EXPECT_FALSE(shown("agbHolder"));
    EXPECT_FALSE(shown("chooseNameHolder"));
    EXPECT_TRUE(shown("playButton"));
}

// Twenty-five letters turn the notice on, and the valid name that follows is stored without
// switching its object off.
TEST_F(NameEntry, TooLongNoticeStaysAfterAValidName) {
    acceptTerms();
    choose(std::string(25, 'z'));
    choose("Bo");
    EXPECT_EQ(tw.settings().getString("PlayerName"), "Bo");
    EXPECT_TRUE(shownSelf("nameTooLongText"));
}

TEST_F(NameEntry, TheNoticeSpeaksOnlyWhileTheTypedNameIsTooLong) {
    acceptTerms();
    choose(std::string(20, 'z'));
    const engine::Text& notice = *object("nameTooLongText").getComponent<engine::Text>();
    ASSERT_TRUE(shown("nameTooLongText"));
    EXPECT_TRUE(notice.isActiveAndEnabled());
    // The lengths cross the limit to and fro: hidden at 18, seen at 19, hidden at 5, seen at 30.
    // No frame is stepped after setText(), so the text component must follow the typed name at
    // once, while its object stays active.
    for (size_t length : {18, 19, 5, 30}) {
        field().setText(std::string(length, 'z'));
        EXPECT_TRUE(shownSelf("nameTooLongText")) << "once shown, the notice stays";
        EXPECT_EQ(notice.isActiveAndEnabled(), length > 18) << length << " letters";
    }
}

TEST_F(NameEntry, ReturnInTheFieldConfirmsTheNameAndEscapeOnlyEndsTheEdit) {
    struct Case {
        engine::Key key;
        bool confirms;
    };
    // Escape has to come first because it stores nothing. After Return the name is kept, and
    // another load would no longer begin with the terms.
    for (const Case& c : {Case{engine::Key::Escape, false}, Case{engine::Key::Return, true}}) {
        load();
        acceptTerms();
        field().activate();
        tw.world().input().typeText("Lin");
        tw.step();
        tw.pressKey(c.key);
        EXPECT_FALSE(field().isFocused());
        EXPECT_EQ(anyNameStored(), c.confirms);
        EXPECT_EQ(shown("chooseNameHolder"), !c.confirms);
    }
    EXPECT_EQ(tw.settings().getString("PlayerName"), "Lin");
}

TEST_F(NameEntry, ChangeNameShowsTheNameAReturningPlayerGoesBy) {
    loadReturning();
    tap("optionsButton");
    tap("changeNameButton");
    EXPECT_EQ(field().text(), "Ada");
    EXPECT_FALSE(object("chooseNamePlaceholder").getComponent<engine::Text>()->isActiveAndEnabled());
}

// The field must hold more than the limit, or no name could ever be too long and the notice could
// not be reached. Of 500 letters, between 19 and 64 may remain.
TEST_F(NameEntry, TheFieldTakesMoreThanEighteenButABoundedNumber) {
    acceptTerms();
    field().setText(std::string(500, 'q'));
    EXPECT_GT(field().length(), 18u);
    EXPECT_LE(field().length(), 64u);
}

TEST_F(NameEntry, ChangeNameFromTheOptionsShowsTheNameEntryAloneAndReturnsToTheStartPage) {
    acceptTerms();
    choose("Ada");
    tap("optionsButton");
    for (const char* w : kStartPage) EXPECT_FALSE(shown(w)) << w;
    EXPECT_TRUE(shown("optionsHolder"));
    tap("changeNameButton");
    EXPECT_FALSE(shown("optionsHolder"));
    EXPECT_TRUE(shown("chooseNameHolder"));
    EXPECT_FALSE(shown("agbHolder"));
    EXPECT_EQ(field().text(), "Ada") << "what was last typed";
    choose("Grace");
    EXPECT_EQ(tw.settings().getString("PlayerName"), "Grace");
    // Choosing a name leads to the start page and not back to the options, although the name entry
    // was opened from there.
    EXPECT_FALSE(shown("optionsHolder"));
    for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << w;

    tap("optionsButton");
    tap("backFromOptionsButton");
    EXPECT_FALSE(shown("optionsHolder"));
    for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << w;
}

}  // namespace
