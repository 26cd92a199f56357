// Entering an editor slot from the slot list: what the tap does at once, what follows 1.9, 2.0
// and 2.1 s later, and the question whether to load the slot's saved character.
#include <gtest/gtest.h>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorSlotFile.h"
#include "controller/SoundManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

namespace {

using editor_test::EditorVisit;

// One saved part: eyes 1 in front of the body.
void saveSlot(int slot, int code = 1) {
    // The lists run in parallel: one code per part, and three floats per part in each of the
    // others. A second part would need three more values in all four.
    cubiloom::nrbf::EditorSlotContent c;
    c.typeOfInstantiatedChild = {code};
    c.savedPositions = {0, 0.2f, 0.3f};
    c.savedRotations = {0, 0, 0};
    c.savedScale = {0.3f, 0.3f, 0.3f};
    c.savedTexture = {1, 0, 0};
    // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
    // goes on.
    ASSERT_TRUE(EditorSlotFile::Save(slot, c));
}

// No tutorial setting is written here, so the first visit's tutorial appears unless a test stores
// a later step.
class EditorEntry : public EditorVisit {};

// enter does not wait for the timed steps, so these are the effects of the tap itself. The steps
// at 1.9, 2.0 and 2.1 s are followed in the next test.
TEST_F(EditorEntry, TheTapPlacesTheSlotsBodyAndTurnsTheMenuIntoTheEditor) {
    enter(3);
    EXPECT_EQ(gm().playerEditorSlotNumber, 3);
    EXPECT_TRUE(gm().isGameStarted);
    engine::GameObject& b = body();
    EXPECT_EQ(b.name(), "slot03Object");
    EXPECT_NEAR(b.transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, 1, 0.01f);
    EXPECT_NEAR(b.transform().position().z, 0, 1e-4f);
    // Compared as an angle between rotations, because different Euler triples can describe the
    // same orientation.
    EXPECT_LT(engine::angleBetween(b.transform().rotation(), engine::Quat::euler(-90, -90, 0)), 0.01f);
    EXPECT_FALSE(b.getComponent<PlayerMovement>()->enabled());
    EXPECT_FALSE(b.getComponent<PlayerLevelMovement>()->enabled());
    // Movement is off at once, but interaction stays on until the physics goes at 1.9 s.
    EXPECT_TRUE(b.getComponent<PlayerInteraction>()->enabled());
    EXPECT_EQ(gm().playerInformation.get(), &b);
    EXPECT_FLOAT_EQ(builder()->addedObjectStartPosY, 1.5f);
    EXPECT_FLOAT_EQ(builder()->addedObjectStartPosZ, -0.4f);
    EXPECT_TRUE(builder()->moveObject && builder()->selectedObjectIsMoving && builder()->rotateX);
    EXPECT_FALSE(builder()->rotateObject || builder()->scaleObject || builder()->selectedObjectIsRotating);

    for (const char* hidden :
         {"characterEditorSlotsHolder", "patternHighscore", "snakeHighscore", "coinText", "uiHighscore3DObject",
          "editorButtonsHolder", "startEditorLoadQuestionHolder", "exitOptionsBG"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("editorTutorialHolder") && shown("editorTut1StepHolder")) << "the first visit's tutorial";
    EXPECT_TRUE(CameraFollowScript::instance->isEditorFollowing);
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    ASSERT_TRUE(sound->currentBGMusic);
    EXPECT_EQ(sound->currentBGMusic.get(), sound->charEditorMusic.get());
    EXPECT_TRUE(sound->charEditorMusic->isPlaying());
    // Searches the log for the message about a missing object, so one unresolved reference fails
    // here even if no check above touches it.
    EXPECT_FALSE(tw.logged("editor screens: no object")) << "every reference of the editor found its object";
}

TEST_F(EditorEntry, TheBodyLosesItsPhysicsAt1_9TheCameraMovesUnderTheGroundAt2_0TheButtonsComeAt2_1) {
    enter(2);
    engine::GameObject& b = body();
    engine::GameObject& camera = CameraFollowScript::instance->gameObject();
    auto* holderBox = builder()->localCameraHolder->getComponent<engine::BoxCollider>();
    ASSERT_NE(holderBox, nullptr);

    // The times count from the entry, and each step is looked at 0.05 s before and after it is
    // due.
    advanceTo(1.85);
    EXPECT_NE(b.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(b.getComponent<PlayerInteraction>()->enabled());
    advanceTo(1.95);
    EXPECT_EQ(b.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(b.getComponent<PlayerInteraction>()->enabled());
    // The camera may have no parent or another one; it must just not hang under the ground yet.
    // The null test has to come first.
    EXPECT_TRUE(camera.parent() == nullptr || !camera.parent()->compareTag("EditorGround"));
    EXPECT_NEAR(b.transform().position().y, 1, 0.01f) << "the body stands on the stage";

    advanceTo(2.05);
    ASSERT_NE(camera.parent(), nullptr);
    EXPECT_TRUE(camera.parent()->compareTag("EditorGround"));
    EXPECT_EQ(&camera.parent()->root(), builder()->localCameraHolder.get()) << "the orbit carries the camera";
    EXPECT_FALSE(CameraFollowScript::instance->isEditorFollowing);
    EXPECT_FALSE(shown("editorButtonsHolder"));
    // The holder's collider is off between the camera's move and the arrival of the buttons.
    EXPECT_FALSE(holderBox->enabled());
    EXPECT_FALSE(gm().isEditorButtonsConnected);

    advanceTo(2.15);
    EXPECT_TRUE(shown("editorButtonsHolder"));
    EXPECT_TRUE(holderBox->enabled());
    EXPECT_TRUE(gm().isEditorButtonsConnected);
    EXPECT_TRUE(shown("objectsOverviewScrollView"));
    EXPECT_FALSE(shown("objectInteractionButtonsHolder")) << "no tools before there is a part";
}

TEST_F(EditorEntry, ASavedSlotAsksWhetherToLoadAndItsYesWorksOnlyOnceTheButtonsAreWired) {
    saveSlot(5);
    enter(5);
    EXPECT_TRUE(shown("startEditorLoadQuestionHolder"));
    EXPECT_TRUE(shown("exitOptionsBG"));
    EXPECT_EQ(object("startEditorLoadQuestionText").getComponent<engine::Text>()->text(),
              "Ada, \ndo you want to load\nthe saved character?");
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(shown("yesLoadStartEditor" + editor_test::twoDigits(slot) + "Button"), slot == 5) << slot;
    // The holder of the editor's buttons is still hidden at this moment, so the button's own flag
    // is read instead of shown().
    EXPECT_TRUE(object("editorLoad05Button").activeSelf()) << "the editor screen offers the load too";
    EXPECT_FALSE(object("editorLoad04Button").activeSelf());
    EXPECT_TRUE(shown("editorTut1StepHolder")) << "the tutorial's first panel comes with the question";

    advanceTo(1.0);
    // The question is visible from the start, but its buttons get their listeners at 2.1 s. A
    // press before that has no effect and must leave the question open.
    pressOn("yesLoadStartEditor05Button");
    EXPECT_EQ(body().childCount(), 0) << "not wired yet";
    EXPECT_TRUE(shown("startEditorLoadQuestionHolder"));

    advanceTo(2.2);
    pressOn("yesLoadStartEditor05Button");  // the same finger as before
    ASSERT_EQ(body().childCount(), 1);
    EXPECT_EQ(body().child(0).getComponent<EditorObjectScript>()->editorType, 1);
    // The load ends both offers, the question and the editor screen's own load button, so neither
    // is left to load the slot a second time in the visit.
    for (const char* hidden : {"startEditorLoadQuestionHolder", "exitOptionsBG", "editorLoad05Button"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("objectInteractionButtonsHolder"));
}

TEST_F(EditorEntry, DecliningKeepsTheLoadButtonUntilAPartIsAdded) {
    // Code 25 instead of the default 1, so the loaded part cannot be mistaken for the eyes added
    // further down.
    saveSlot(6, 25);
    enterAndSettle(6);
    tap("noLoadAtStartButton");
    EXPECT_FALSE(shown("startEditorLoadQuestionHolder"));
    EXPECT_FALSE(shown("exitOptionsBG"));
    EXPECT_TRUE(shown("editorLoad06Button"));
    tap("editorLoad06Button");
    ASSERT_EQ(body().childCount(), 1);
    EXPECT_EQ(body().child(0).getComponent<EditorObjectScript>()->editorType, 25);
    EXPECT_FALSE(shown("editorLoad06Button"));

    // In a new visit, a part added first takes the load away.
    tw.world().loadSceneNow(scene::kGameScene);
    // The file is still there after the reload, so the question comes up again and is declined
    // again.
    enterAndSettle(6);
    tap("noLoadAtStartButton");
    tap("openEyesScrollViewButton");
    tap("eyes01Button");
    EXPECT_FALSE(shown("editorLoad06Button"));
    EXPECT_EQ(body().childCount(), 1) << "eyes only";
}

TEST_F(EditorEntry, TheQuestionAddressesThePlayerByTheStoredNameOrByNone) {
    saveSlot(1);
    // An empty name is put in as it is: the text then begins with the comma.
    tw.settings().setString("PlayerName", "");
    enter(1);
    EXPECT_EQ(object("startEditorLoadQuestionText").getComponent<engine::Text>()->text(),
              ", \ndo you want to load\nthe saved character?");
}

TEST_F(EditorEntry, ASlotWithoutAFileAsksNothingAndALaterVisitShowsNoTutorial) {
    tw.settings().setInt("EditorTutorial", 3);
    enterAndSettle(8);
    EXPECT_FALSE(shown("startEditorLoadQuestionHolder"));
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_FALSE(shown("editorLoad" + editor_test::twoDigits(slot) + "Button")) << slot;
    EXPECT_FALSE(shown("editorTutorialHolder"));
}

TEST_F(EditorEntry, TheNameFieldShowsTheSlotsStoredNameOnlyOnceOneWasGiven) {
    // Only slot 4 is given a name. Slot 3 goes first and keeps the field's own hint, then slot 4
    // shows what was stored.
    tw.settings().setString("EditorSlot4Name", "Zed");
    enter(3);
    const std::string hint = object("charInputFieldPlaceholderText").getComponent<engine::Text>()->text();
    EXPECT_FALSE(hint.empty());
    EXPECT_NE(hint, "Player 3") << "\"Player 3\" is no name of the player's: the field keeps its own hint";
    tw.world().loadSceneNow(scene::kGameScene);
    enter(4);
    EXPECT_EQ(object("charInputFieldPlaceholderText").getComponent<engine::Text>()->text(), "Zed");
}

TEST_F(EditorEntry, ASlotNumberOutsideTheTenBuildsSlotOnesBody) {
    // One number just below the range, one just above it and a negative one.
    for (int number : {0, 11, -3}) {
        SCOPED_TRACE(number);
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();
        // The number is set by hand before PrepareVisit and the generator is instantiated
        // directly, since the slot list leads to the ten slots alone.
        gm().playerEditorSlotNumber = number;
        screens().PrepareVisit();
        tw.world().instantiate(*screens().playerEditorGenerator.get());
        ASSERT_NE(builder(), nullptr);
        EXPECT_EQ(body().name(), "slot01Cylinder");
    }
}

}  // namespace
