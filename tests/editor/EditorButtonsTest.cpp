// The editor's buttons: wired once per visit, only the current slot's own, and the colour and
// part buttons group by group as the campaign opens them; the exit dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorSlotFile.h"
#include "editor/EditorPartColours.h"
#include "editor/EditorPartLists.h"
#include "editor/EditorUnlockGroups.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using editor_test::EditorVisit;
using editor_test::twoDigits;

// The unlock groups as the game's rules give them, written out rather than read from the code's
// table: the base group, then groups 1 to 10, each with the "LevelUnlocked" it must exceed, its
// colour buttons and its part buttons.
struct GroupFigures {
    int threshold;
    // Sets, so the comparison does not depend on the order in which the code's table lists its
    // buttons.
    std::set<std::string> colours, parts;
};
// The index is the group number, which the tests below use for groups[g] and compare with the
// highest open group. The entries must stay in rising threshold order. The colours end with group
// 8, so the last two colour sets are empty.
const GroupFigures kGroups[] = {
    {0,
     {"darkGreyEditorButton", "blackEditorButton", "lightGreyEditorButton", "whiteEditorButton"},
     {"eyes01Button", "mouth01Button", "horn01Button"}},
    {5,
     {"darkRedEditorButton", "redEditorButton", "lightRedEditorButton"},
     {"weapon01Button", "other01Button", "other02Button", "other03Button", "mask01Button", "beard01Button",
      "boss01_1Button", "boss01_2Button", "boss02Button"}},
    {10,
     {"darkOrangeEditorButton", "orangeEditorButton", "lightOrangeEditorButton"},
     {"mouth02Button", "horn02Button", "eyes02Button", "effects01Button", "other04Button", "other05Button",
      "other06Button", "boss03Button"}},
    {15,
     {"darkYellowEditorButton", "yellowEditorButton", "lightYellowEditorButton"},
     {"eyes03Button", "horn03Button", "weapon02Button", "other07Button", "other08Button", "other09Button",
      "boss04_1Button", "boss04_2Button", "boss05Button"}},
    {20,
     {"darkGreenEditorButton", "greenEditorButton", "lightGreenEditorButton"},
     {"mask02Button", "effects02Button", "other10Button", "other11Button", "other12Button", "boss06Button",
      "boss07Button"}},
    {25,
     {"darkCyanEditorButton", "cyanEditorButton", "lightCyanEditorButton"},
     {"mouth03Button", "eyes04_1Button", "eyes04_2Button", "horn04Button", "other13Button", "other14Button",
      "other15Button", "boss08Button"}},
    {30,
     {"darkBlueEditorButton", "blueEditorButton", "lightBlueEditorButton"},
     {"horn05Button", "beard02Button", "weapon03Button", "effects03Button", "other16Button", "boss09Button",
      "boss10Button", "boss11Button"}},
    {35,
     {"darkVioletEditorButton", "violetEditorButton", "lightVioletEditorButton"},
     {"effects04Button", "mouth04Button", "eyes05_1Button", "eyes05_2Button", "weapon04Button", "boss12_1Button",
      "boss12_2Button", "boss13Button", "boss14Button"}},
    {40,
     {"darkPinkEditorButton", "pinkEditorButton", "lightPinkEditorButton"},
     {"weapon05Button", "mask03Button", "horn06_1Button", "horn06_2Button", "other17Button", "other18Button",
      "boss15_1Button", "boss15_2Button", "boss16Button"}},
    {45,
     {},
     {"weapon06Button", "beard03Button", "mouth05Button", "other19Button", "boss17Button", "boss18Button",
      "boss19Button"}},
    {50,
     {},
     {"eyes06Button", "mouth06Button", "beard04Button", "horn07_1Button", "horn07_2Button", "mask04Button",
      "effects05Button", "boss20_1Button", "boss20_2Button"}},
};

// Two directions are checked. The code's groups must equal the figures above, and the figures must
// match the real colours and parts: every button goes into groupOf once, each colour and each part
// then takes its own out, and a name left over belongs to neither.
TEST(EditorUnlockGroupTable, EveryColourAndPartButtonIsInExactlyOneGroupOfRisingThreshold) {
    const auto& groups = EditorUnlockGroups::Groups();
    // This check stops the test on failure, because the loop indexes both tables with the same g.
    ASSERT_EQ(groups.size(), std::size(kGroups));
    std::map<std::string, int> groupOf;
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(groups[g].threshold, kGroups[g].threshold);
        EXPECT_EQ(std::set<std::string>(groups[g].colourButtons.begin(), groups[g].colourButtons.end()),
                  kGroups[g].colours);
        EXPECT_EQ(std::set<std::string>(groups[g].partButtons.begin(), groups[g].partButtons.end()), kGroups[g].parts);
        for (const auto* list : {&kGroups[g].colours, &kGroups[g].parts})
            for (const std::string& b : *list)
                EXPECT_TRUE(groupOf.emplace(b, static_cast<int>(g)).second) << b << " twice";
    }
    // Four base colours and three for each of groups 1 to 8 make 28; the part sets add up to 86.
    EXPECT_EQ(groupOf.size(), 28u + 86u);
    // erase returns 1 for a name still in the map and 0 for one that no group lists or that was
    // taken out before, so two kinds sharing a button fail too.
    for (const auto& c : EditorPartColours::Colours()) EXPECT_EQ(groupOf.erase(std::string(c.button)), 1u) << c.button;
    for (const auto& p : PartCatalogue::Kinds())
        EXPECT_EQ(groupOf.erase(EditorPartLists::ButtonName(p)), 1u) << EditorPartLists::ButtonName(p);
    EXPECT_TRUE(groupOf.empty()) << "a group names a button that is neither a colour nor a part";
    // The boundaries are strict.
    EXPECT_TRUE(EditorUnlockGroups::IsOpen(0, 0));
    // A threshold of 5 opens at 6. The base group is the exception: 0 does not exceed 0, yet it is
    // open.
    EXPECT_FALSE(EditorUnlockGroups::IsOpen(1, 5));
    EXPECT_TRUE(EditorUnlockGroups::IsOpen(1, 6));
    EXPECT_FALSE(EditorUnlockGroups::IsOpen(10, 50));
    EXPECT_TRUE(EditorUnlockGroups::IsOpen(10, 51));
}

class EditorButtons : public EditorVisit {
protected:
    size_t listeners(const std::string& name) {
        // An object without a Button gives 0, the same as an unwired button.
        auto* b = object(name).getComponent<engine::Button>();
        return b ? b->onClick().listenerCount() : 0;
    }
    // The locked look of a colour button (its swatch off, its lock shown) or a part button (its
    // badge hidden, its lock shown).
    bool looksLocked(const std::string& name) {
        // The children are addressed by position: child 3 is the lock of a colour button but the
        // badge of a part button, whose lock is child 4. Reordering them in the scene breaks both
        // helpers.
        engine::GameObject& b = object(name);
        if (EditorPartColours::IndexOf(name) >= 0)
            return !b.getComponent<engine::Image>()->enabled() && b.child(3).activeSelf();
        return !b.child(3).activeSelf() && b.child(4).activeSelf();
    }
    // Not the negation of looksLocked: a button with just one of its two signs switched satisfies
    // neither, so a half-done change is caught whichever look is expected.
    bool looksOpen(const std::string& name) {
        engine::GameObject& b = object(name);
        if (EditorPartColours::IndexOf(name) >= 0)
            return b.getComponent<engine::Image>()->enabled() && !b.child(3).activeSelf();
        return b.child(3).activeSelf() && !b.child(4).activeSelf();
    }
};

TEST_F(EditorButtons, EachGroupOpensWhenLevelUnlockedPassesItsThreshold) {
    // Level unlocked, and the highest group open with it.
    const std::pair<int, int> cases[] = {{1, 0}, {5, 0}, {6, 1}, {26, 5}, {50, 9}, {51, 10}};
    // Level 26 passes 0, 5, 10, 15, 20 and 25, so groups 0 to 5 are open. Level 50 passes 45 but
    // not 50, which leaves group 9 the highest.
    for (const auto& [level, highestOpen] : cases) {
        SCOPED_TRACE("LevelUnlocked " + std::to_string(level));
        // The level is stored before the scene loads and the visit begins, since the visit's start
        // wires the buttons and gives them their look. A fresh scene per case keeps listeners from
        // adding up.
        tw.settings().setInt("LevelUnlocked", level);
        tw.world().loadSceneNow(scene::kGameScene);
        enterAndSettle(1);
        for (int g = 0; g < static_cast<int>(std::size(kGroups)); ++g) {
            const GroupFigures& group = kGroups[g];
            for (const auto* list : {&group.colours, &group.parts})
                for (const std::string& name : *list) {
                    const bool open = g <= highestOpen;
                    EXPECT_EQ(listeners(name), open ? 1u : 0u) << name;
                    EXPECT_TRUE(open ? looksOpen(name) : looksLocked(name)) << name;
                }
        }
    }
}

TEST_F(EditorButtons, ALockedPartButtonAddsNothingAndAnOpenOneAdds) {
    enterAndSettle(1);  // first run: "LevelUnlocked" 1
    tap("openMouthScrollViewButton");
    // This button is in group 2, which needs a level above 10; the mouth button tapped below is in
    // the base group.
    pressOn("mouth02Button");
    EXPECT_EQ(body().childCount(), 0);
    tap("mouth01Button");
    EXPECT_EQ(body().childCount(), 1);
}

TEST_F(EditorButtons, OnlyTheEditedSlotsButtonsAreWiredAndShown) {
    cubiloom::nrbf::EditorSlotContent saved{{30}, {0, 0.2f, 0.3f}, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 1, 1}};
    ASSERT_TRUE(EditorSlotFile::Save(7, saved));
    // Slot 3 gets another code, so a load from the wrong slot would show 31 instead of 30.
    saved.typeOfInstantiatedChild = {31};
    ASSERT_TRUE(EditorSlotFile::Save(3, saved));
    enterAndSettle(7);
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        const std::string nn = twoDigits(slot);
        for (const char* kind :
             {"editorSave", "editorLoad", "yesLoadStartEditor", "editorYesExitSaveSelect", "editorYesExitSave"})
            EXPECT_EQ(listeners(kind + nn + "Button"), slot == 7 ? 1u : 0u) << kind;
        // activeSelf reads the button's own flag, so it can be checked while the dialog that holds
        // it is closed.
        for (const char* kind : {"editorSave", "editorYesExitSaveSelect", "editorYesExitSave"})
            EXPECT_EQ(object(kind + nn + "Button").activeSelf(), slot == 7) << kind;
    }
    tap("yesLoadStartEditor07Button");
    ASSERT_EQ(body().childCount(), 1);
    EXPECT_EQ(body().child(0).getComponent<EditorObjectScript>()->editorType, 30) << "slot 7's character";
}

TEST_F(EditorButtons, TheWiringHappensOncePerVisitAndASlotOutsideTheTenWiresSlotOne) {
    enterAndSettle(4);
    // enterAndSettle has already wired the buttons. These repeated calls must leave each count at
    // one, as a second listener would run a tap's action twice.
    screens().EditorButtonsConnectAndListener();
    screens().ActivateEditorHolder();
    for (const EditorScreens::EditorButton& row : EditorScreens::EveryVisitButtons(4))
        EXPECT_EQ(listeners(row.field), 1u) << row.field;

    // The visit is now started by hand in a fresh scene, so that the slot number can be set to 12
    // between PrepareVisit and the wiring.
    tw.world().loadSceneNow(scene::kGameScene);
    tw.step();
    screens().PrepareVisit();
    gm().playerEditorSlotNumber = 12;
    screens().EditorButtonsConnectAndListener();
    EXPECT_EQ(listeners("editorSave01Button"), 1u);
    EXPECT_EQ(listeners("yesLoadStartEditor01Button"), 1u);
    EXPECT_TRUE(object("editorYesExitSave01Button").activeSelf());
    EXPECT_EQ(listeners("editorSave02Button"), 0u);
}

TEST_F(EditorButtons, TheExitDialogOffersTheSlotsChoicesAndYesLeavesTheEditor) {
    tw.settings().setInt("EditorTutorial", 6);
    enterAndSettle(9);
    tap("editorExitButton");
    EXPECT_TRUE(shown("exitOptionsBG") && shown("exitOptionsHolder"));
    EXPECT_EQ(object("exitOptionsText").getComponent<engine::Text>()->text(), "Ada, \ndo you want to exit?");
    EXPECT_TRUE(shown("editorYesExitSave09Button") && shown("editorYesExitSaveSelect09Button"));
    EXPECT_FALSE(shown("editorYesExitSave01Button"));
    // Opening the dialog also takes the tutorial from 6 to 7.
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 7);
    tap("editorNoExitButton");
    EXPECT_FALSE(shown("exitOptionsBG") || shown("exitOptionsHolder"));

    tap("editorExitButton");
    tap("editorYesExitButton");
    EXPECT_FALSE(shown("exitOptionsHolder"));
    // The checks at 0.9 s and 1.1 s bracket the reload, which comes about one second after the
    // yes.
    tw.advance(0.9);
    EXPECT_NE(builder(), nullptr) << "the editor stays a moment";
    tw.advance(0.2);
    // The scene has been loaded again, so the instance is checked before gm() is used.
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(builder(), nullptr) << "the game scene was loaded again";
    EXPECT_EQ(gm().playerEditorSlotNumber, 0);
    EXPECT_TRUE(shown("playButton")) << "back on the start page";
}

}  // namespace
