// The table that ties each button to its handler, and what the bound buttons do when tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "SceneStartFixture.h"
#include "editor/EditorScreens.h"
#include "menus/CharacterShop.h"
#include "menus/OptionsMenu.h"
#include "menus/StartPage.h"
#include "menus/UpgradesShop.h"
#include "paint/PaintScreens.h"
#include "platform/core/Time.h"

using namespace controller_test;

namespace {

// The buttons that share another button's handler.
const std::map<std::string, std::string> kSharedHandlers = {
    {"pausePatternButton", "PauseButton_isClicked"},
    {"pauseSnakeButton", "PauseButton_isClicked"},
    {"pauseLevelButton", "PauseButton_isClicked"},
    {"backToMenuFromLevelLoseButton", "BackToMenuFromLevelWinButton_isClicked"},
    {"backToMenuFromChallengeLoseButton", "BackToMenuFromChallengeWinButton_isClicked"},
    {"restartEasyNoFailChallengeButton", "NextEasyNoFailChallengeButton_isClicked"},
    {"restartMiddleNoFailChallengeButton", "NextMiddleNoFailChallengeButton_isClicked"},
    {"restartEasyAllColorsChallengeButton", "NextEasyAllColorsChallengeButton_isClicked"},
    {"restartMiddleAllColorsChallengeButton", "NextMiddleAllColorsChallengeButton_isClicked"},
    {"restartEasyRememberChallengeButton", "NextEasyRememberChallengeButton_isClicked"},
    {"restartMiddleRememberChallengeButton", "NextMiddleRememberChallengeButton_isClicked"},
};

// Bound only after the start page's texts are written.
const std::set<std::string> kAfterTexts = {
    "backFromPlayerShopButton", "backFromPlayMode",     "backFromBigPaintMode", "backFromLevelButton",
    "characterEditorButton",    "slot01CylinderButton", "slot02CylinderButton", "slot03CylinderButton",
    "slot04CylinderButton",     "slot05CylinderButton", "slot06CylinderButton", "slot07CylinderButton",
    "slot08CylinderButton",     "slot09CylinderButton", "slot10CylinderButton", "backFromEditorHolderButton",
};

// Turns a field name into a handler name by raising the first letter and adding the ending:
// "playButton" gives "PlayButton_isClicked". The field must not be empty, as its first character
// is overwritten. The cast to unsigned char is there because toupper is undefined for negative
// char values.
std::string byTheRule(std::string_view field) {
    std::string h(field);
    h[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(h[0])));
    return h + "_isClicked";
}

using MethodPtr = void (GameManager::*)();

// Searches by name and returns a pointer to the table's own entry, or null when no method has that
// name. The pointer outlives this call, so methods() has to hand out a lasting table and not a
// temporary copy.
const MethodPtr* methodNamed(std::string_view name) {
    for (const auto& [n, fn] : GameManager::methods())
        if (n == name) return &fn;
    return nullptr;
}

// True when the component class has a named method or a generated row of that name.
template <class T>
bool namedOn(std::string_view name) {
    for (const auto& [n, fn] : T::methods())
        if (n == name) return true;
    // Decided at compile time: a component class without generatedMethods() skips this loop, where
    // a plain call would fail to compile.
    if constexpr (requires { T::generatedMethods(); })
        for (const auto& row : T::generatedMethods())
            if (row.name == name) return true;
    return false;
}

bool namedOnMenu(Menu menu, std::string_view name) {
    // There is no default case, so a compiler can warn when a Menu value is added without a line
    // here. namedAnywhere keeps its own list of menus, which needs the new value as well.
    switch (menu) {
        case Menu::StartPage: return namedOn<StartPage>(name);
        case Menu::Options: return namedOn<OptionsMenu>(name);
        case Menu::CharacterShop: return namedOn<CharacterShop>(name);
        case Menu::UpgradesShop: return namedOn<UpgradesShop>(name);
        case Menu::CharacterEditor: return namedOn<EditorScreens>(name);
        case Menu::Paint: return namedOn<PaintScreens>(name);
    }
    return false;
}

// A row of the controller's own families (the level buttons).
bool generatedNamed(std::string_view name) {
    for (const auto& row : GameManager::generatedMethods())
        if (row.name == name) return true;
    return false;
}

// Looks through the controller's two tables first and then through each menu, so true means that
// some class can already be called by this name.
bool namedAnywhere(std::string_view name) {
    if (methodNamed(name) || generatedNamed(name)) return true;
    for (Menu m :
         {Menu::StartPage, Menu::Options, Menu::CharacterShop, Menu::UpgradesShop, Menu::CharacterEditor, Menu::Paint})
        if (namedOnMenu(m, name)) return true;
    return false;
}

// Sorts each row into one of four cases: a generated family member, a controller method, a menu's
// handler, or not bound at all. The first three must carry the expected name and be callable by
// it.
TEST(ButtonBindingTable, EachButtonHasTheHandlerOfItsNameOrItsSharedOne) {
    std::set<std::string> fields;
    for (const GameManager::ButtonBinding& row : GameManager::buttonBindings()) {
        const std::string field(row.field);
        // insert reports false in `second` when the field is already in the set, which is how a
        // repeated row shows.
        EXPECT_TRUE(fields.insert(field).second) << field << " has two rows";
        // Checked in both directions: a row marked afterTexts has to be in the list, and a row in
        // the list has to be marked.
        EXPECT_EQ(row.afterTexts, kAfterTexts.count(field) == 1) << field;
        const auto shared = kSharedHandlers.find(field);
        // The shared table goes before the rule: "pauseSnakeButton" expects
        // "PauseButton_isClicked", not "PauseSnakeButton_isClicked".
        const std::string expected = shared != kSharedHandlers.end() ? shared->second : byTheRule(field);
        EXPECT_FALSE(row.handler && row.menu) << field << " has two handlers";
        if (row.byGeneratedName()) {
            // A family member: its handler is the family's row of that name.
            EXPECT_EQ(row.handlerName, expected) << field;
            EXPECT_TRUE(generatedNamed(row.handlerName)) << row.handlerName << " is not callable by name";
        } else if (row.handler) {
            EXPECT_EQ(row.handlerName, expected) << field;
            // The name is the one delayed calls and replayed taps use for the same method.
            const MethodPtr* named = methodNamed(row.handlerName);
            // Stops before the next line reads through the pointer.
            ASSERT_NE(named, nullptr) << row.handlerName << " is not callable by name";
            // Compares the method pointers themselves, so a row with the right name but another
            // method behind it still fails.
            EXPECT_TRUE(*named == row.handler) << field;
        } else if (row.menu) {
            // A menu's handler is reached by this name on the menu's component.
            EXPECT_EQ(row.handlerName, expected) << field;
            EXPECT_TRUE(namedOnMenu(*row.menu, row.handlerName))
                << row.handlerName << " is not callable by name on its menu";
        } else {
            // A row may stay unbound only while no class has a handler of the expected name. As
            // soon as such a handler is added, this fails until the row is bound to it.
            EXPECT_FALSE(namedAnywhere(expected)) << field << ": " << expected << " is built; bind it";
        }
    }
}

class Bindings : public SceneStart {
protected:
    void SetUp() override {
        loadReturning([](engine::Settings& s) { s.setInt("BeginVideo", 1); });
    }
    // The time scale is global and a pause sets it to 0. Putting it back here also covers a test
    // that stops halfway, so the next one does not start with time standing still.
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
};

TEST_F(Bindings, EveryTableButtonIsInTheSceneWithExactlyOneListener) {
    for (const GameManager::ButtonBinding& row : GameManager::buttonBindings()) {
        engine::Button* button = row.Button(*gm).get();
        ASSERT_NE(button, nullptr) << row.field;
        EXPECT_EQ(button->gameObject().name(), row.field);
        // With no listener a tap would do nothing, and with two the handler would run twice for
        // one tap.
        EXPECT_EQ(button->onClick().listenerCount(), 1u) << row.field;
    }
    EXPECT_FALSE(tw.logged("button bindings:"));
}

TEST_F(Bindings, ThreePlayScreensPauseThroughTheOneHandler) {
    for (const char* pause : {"pausePatternButton", "pauseSnakeButton", "pauseLevelButton"}) {
        // A fresh scene for each button, so that the pause holder opened by the previous one
        // cannot make this pass succeed.
        load();
        // Set by hand so that the false expected after the tap is a change made by the handler.
        gm->isGameStarted = true;
        // Each sits on its play screen, hidden outside play.
        for (engine::GameObject* g = &object(pause); g; g = g->parent()) g->setActive(true);
        tap(pause);
        EXPECT_TRUE(shown("pauseAllGamesHolder")) << pause;
        EXPECT_FALSE(gm->isGameStarted) << pause;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << pause;
        // The scale does not belong to the scene, so it is reset before the next pass loads one;
        // otherwise the check for 0 would already hold before the tap.
        engine::Time::setTimeScale(1.0f);
    }
}

TEST_F(Bindings, StartPageButtonsRunTheirHandlersWhenTapped) {
    // Goes into the play choice and back, checking both buttons at each end. The way back uses
    // "backFromPlayMode", one of the buttons bound only after the texts, so a late binding is
    // exercised by a real tap too.
    tap("playButton");
    EXPECT_FALSE(shown("playButton"));
    EXPECT_TRUE(shown("patternPlayButton"));
    tap("backFromPlayMode");
    EXPECT_TRUE(shown("playButton"));
    EXPECT_FALSE(shown("patternPlayButton"));
}

}  // namespace
