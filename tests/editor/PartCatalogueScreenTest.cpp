// The part catalogue on the editor screen: every part button adds its part where and as it
// belongs, the lists open and close, and the first added part moves the tutorial on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EditorVisit.h"
#include "PartFigures.h"
#include "characters/EditorBoss07LightningScript.h"
#include "characters/EditorObjectScript.h"
#include "editor/EditorPartLists.h"

namespace {

using editor_test::EditorVisit;
using editor_test::kPartFigures;
using editor_test::PartFigures;

// Checks the catalogue in two ways: its rows are compared with the hand-written figures in
// kPartFigures without any scene, and the screen is worked by taps inside a slot. The base set-up
// must run first, since the fixture writes its setting through the world that set-up prepares.
// Each screen test then enters a slot, taps a list open, taps part buttons and reads the outcome
// from the body's children, the builder's selection and the objects shown. A new part is found by
// its index among the body's children, so the order of adding matters.
class PartCatalogueScreen : public EditorVisit {
protected:
    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("LevelUnlocked", 51);
    }
    engine::Vec3 at(int child) { return body().child(child).transform().position(); }
    // Collects names in the order of Lists(), so comparing with a vector of one name proves both
    // that this list is open and that no other is.
    std::vector<std::string> openLists() {
        std::vector<std::string> open;
        for (const auto& l : EditorPartLists::Lists())
            if (shown(std::string(l.scrollView))) open.emplace_back(l.scrollView);
        return open;
    }
};

// Derives the button's object name from the part's name: "Horn05" becomes "horn05Button" and
// "Eyes04_1" becomes "eyes04_1Button".
std::string buttonOf(const PartFigures& part) {
    std::string b = std::string(part.name) + "Button";
    // The shift by 'a' - 'A' is right only for a capital letter, so each name in the figures has
    // to begin with one.
    b[0] = static_cast<char>(b[0] - 'A' + 'a');
    return b;
}

TEST(PartCatalogueRows, EveryPartHasItsCodeListAndStartPose) {
    std::set<int> codes;
    // Checks the figures themselves first: 86 different whole numbers with 1 as the lowest and 86
    // as the highest leave no gap and no duplicate.
    for (const PartFigures& want : kPartFigures) codes.insert(want.code);
    ASSERT_EQ(codes.size(), 86u);
    ASSERT_EQ(*codes.begin(), 1);
    ASSERT_EQ(*codes.rbegin(), 86);
    for (const PartFigures& want : kPartFigures) {
        SCOPED_TRACE(want.name);
        const PartCatalogue::Kind* kind = PartCatalogue::KindNamed(want.name);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->code, want.code);
        // Compares addresses, not contents, so the lookup by code and the lookup by name must end
        // at the very same row.
        EXPECT_EQ(&PartCatalogue::KindOfCode(want.code), kind);
        EXPECT_EQ(kind->startRotation, want.rotation);
        // The arguments are the height and depth that most rows expect. Effects01 expects 0.8 and
        // 0 in spite of them, and Boss10 adds its own x of -0.1416.
        EXPECT_EQ(kind->startPoint.resolve(1.5f, -0.4f), want.point);
        EXPECT_EQ(EditorPartLists::ButtonName(*kind), buttonOf(want));
        const int list = EditorPartLists::ListOf(*kind);
        // Stops before the cast below, where a negative index would turn into a huge one.
        ASSERT_TRUE(list >= 0 && list < EditorPartLists::kLists);
        EXPECT_EQ(EditorPartLists::Lists()[static_cast<size_t>(list)].scrollView, want.list);
    }
}

TEST_F(PartCatalogueScreen, EveryPartButtonAddsItsPartAtItsStartPointAndRotation) {
    enterAndSettle(4);
    int added = 0;
    for (const EditorPartLists::List& l : EditorPartLists::Lists()) {
        tap(std::string(l.openButton));
        // Goes through the whole table once for each list and skips the rows of other lists. A
        // part whose list name matched none would never be tapped, which only the final count of
        // 86 would show.
        for (const PartFigures& part : kPartFigures) {
            if (l.scrollView != part.list) continue;
            SCOPED_TRACE(part.name);
            tap(buttonOf(part));
            // The count goes up inside the assertion, which evaluates it once. On the first tap it
            // becomes 1, and the new part is child 0.
            ASSERT_EQ(body().childCount(), ++added) << "the new part is the body's last child";
            engine::GameObject& p = body().child(added - 1);
            EXPECT_EQ(p.getComponent<EditorObjectScript>()->editorType, part.code);
            EXPECT_EQ(builder()->selectedGameObject.get(), &p);
            EXPECT_NEAR(p.transform().position().x, part.point.x, 1e-4f);
            EXPECT_NEAR(p.transform().position().y, part.point.y, 1e-4f);
            EXPECT_NEAR(p.transform().position().z, part.point.z, 1e-4f);
            // Compared as rotations and not as angles, since Boss02's 270 degrees about x is the
            // same turn as -90.
            const engine::Quat start = engine::Quat::euler(part.rotation);
            if (p.getComponent<EditorBoss07LightningScript>()) {
                // It spins about the vertical from the start: only that turn is added.
                const engine::Vec3 up = (p.transform().rotation() * start.inverse()) * engine::Vec3{0, 1, 0};
                // A turn about the vertical leaves this vector alone whatever its angle, while a
                // tilt lowers y to its cosine. The tolerance of 0.001 allows a tilt of about 2.6
                // degrees.
                EXPECT_NEAR(up.y, 1.0f, 1e-3f);
            } else {
                EXPECT_LT(engine::angleBetween(p.transform().rotation(), start), 0.01f);
            }
            EXPECT_EQ(openLists(), std::vector<std::string>{std::string(l.scrollView)}) << "the list stays open";
        }
        tap("backFromObjectScrollViewButton");
    }
    EXPECT_EQ(added, 86);
    EXPECT_FALSE(builder()->isScaleHitmarking) << "an added part is selected without a pulse";
}

TEST_F(PartCatalogueScreen, ThePartTwiceGivesTwoPartsInOnePoseTheSecondSelectedBothSaved) {
    enterAndSettle(2);
    tap("openHornsScrollViewButton");
    tap("horn05Button");
    tap("horn05Button");
    ASSERT_EQ(body().childCount(), 2);
    EXPECT_NE(&body().child(0), &body().child(1));
    EXPECT_EQ(builder()->selectedGameObject.get(), &body().child(1));
    EXPECT_EQ(builder()->previousSelectedGameObject.get(), &body().child(0))
        << "the second press, on no part, put the first part aside before the click added the second";
    EXPECT_NEAR((at(0) - at(1)).magnitude(), 0, 1e-6f);
    EXPECT_LT(engine::angleBetween(body().child(0).transform().rotation(), body().child(1).transform().rotation()),
              1e-3f);
    // 78 is the code of Horn05, and it stands once for each of the two children.
    EXPECT_EQ(builder()->EditorTypeOfChild(), (std::vector<std::int32_t>{78, 78}));
}

TEST_F(PartCatalogueScreen, ListsOpenOneAtATimeAndEitherWayBackShowsTheOverview) {
    enterAndSettle(3);
    EXPECT_TRUE(shown("objectsOverviewScrollView"));
    EXPECT_TRUE(openLists().empty());
    // Neither may be shown here, and further down both must be, so a state with just one of the
    // two fails either check.
    EXPECT_FALSE(shown("backFromObjectScrollViewButton") || shown("backFromObjectScrollViewHigherZButton"));
    for (const char* back : {"backFromObjectScrollViewButton", "backFromObjectScrollViewHigherZButton"}) {
        SCOPED_TRACE(back);
        tap("openBossStuffScrollViewButton");
        EXPECT_FALSE(shown("objectsOverviewScrollView"));
        EXPECT_EQ(openLists(), std::vector<std::string>{"bossStuffScrollView"});
        EXPECT_TRUE(shown("backFromObjectScrollViewButton") && shown("backFromObjectScrollViewHigherZButton"));
        tap(back);
        EXPECT_TRUE(shown("objectsOverviewScrollView"));
        EXPECT_TRUE(openLists().empty());
        EXPECT_FALSE(shown("backFromObjectScrollViewButton") || shown("backFromObjectScrollViewHigherZButton"));
    }
    // The way back closes every list, also with none open.
    screens().OpenPartList(0);
    // Opens another list without going back from the first, so the way back cannot rely on a
    // single tidy opening.
    screens().OpenPartList(8);
    screens().BackFromObjectScrollViewButton_isClicked();
    screens().BackFromObjectScrollViewButton_isClicked();
    EXPECT_TRUE(openLists().empty());
    EXPECT_TRUE(shown("objectsOverviewScrollView"));
}

TEST_F(PartCatalogueScreen, AnAddedPartShowsTheToolsAndMovesTheTutorialOnlyFromItsAddStep) {
    // Tutorial step before the add, and after it.
    const std::pair<int, int> cases[] = {{1, 2}, {0, 0}, {2, 2}, {5, 5}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        tw.settings().setInt("EditorTutorial", before);
        // A fresh scene for each case drops the part added by the case before. Without it the tool
        // buttons would already be shown when the check before the tap runs.
        tw.world().loadSceneNow(scene::kGameScene);
        enterAndSettle(1);
        if (before == 1) {
            object("editorTutorialHolder").setActive(true);  // as a visit begun at step 0 shows it
            object("editorTut2StepHolder").setActive(true);
        }
        EXPECT_FALSE(shown("objectInteractionButtonsHolder"));
        tap("openEyesScrollViewButton");
        tap("eyes01Button");
        EXPECT_EQ(tw.settings().getInt("EditorTutorial"), after);
        EXPECT_TRUE(shown("objectInteractionButtonsHolder"));
        // The holders are numbered one ahead of the setting: value 1 belongs to
        // editorTut2StepHolder and value 2 to editorTut3StepHolder.
        if (before == 1) {
            EXPECT_FALSE(shown("editorTut2StepHolder"));
            EXPECT_TRUE(shown("editorTut3StepHolder"));
        }
    }
}

}  // namespace
