// The Pattern sequence on the real boards: the start board and the character, the 60-step table
// with its slots, offsets and hand-over delays, the time carry-over, the colour buttons, the
// choice of character, and boards or templates that are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PatternTestScene.h"
#include "characters/EditorSlotFile.h"
#include "platform/nrbf/SaveRecords.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/Settings.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

namespace {

using engine::Vec3;
using pattern_test::PatternScene;

using PatternSequence = PatternScene;

bool SameTurn(engine::Quat a, engine::Quat b) { return engine::angleBetween(a, b) < 0.01f; }

TEST_F(PatternSequence, TheFirstBoardIsTheStartBoardWithTheCharacterOnItsStartCell) {
    // The height of 0.4 tells the two placing rules apart: the start board must keep it, while a
    // step board would come out at height 0.
    world().assets().find("pattern3_3_3First")->transform().setPosition({0, 0.4f, 2.8f});
    sequence->patternNumber = -3;  // as 0
    sequence->GenerateLevel();

    engine::GameObject* board = sequence->localTestEndlessPrefab.get();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "pattern3_3_3First");
    EXPECT_EQ(board->transform().position(), Vec3(0, 0.4f, 2.8f)) << "the start board keeps its template's place";
    EXPECT_EQ(sequence->patternNumber, 1);
    EXPECT_FALSE(sequence->isInvoking()) << "no hand-over for the start board";

    PatternGridScript* grid = FindPatternGrid(*board, PatternGridRow(3, 3));
    ASSERT_NE(grid, nullptr);
    engine::GameObject* character = Character();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(sequence->playerInstantiated);
    EXPECT_EQ(character->transform().position(), grid->startPositionOfPlayer) << "exactly, no height added";
    EXPECT_TRUE(SameTurn(character->transform().rotation(), engine::Quat::euler(-90, 90, 0)));
    // The character stands still until StartPatternButton_isClicked; the last test of this suite
    // shows the button switching PlayerMovement on.
    EXPECT_FALSE(character->getComponent<PlayerMovement>()->enabled());
    EXPECT_FALSE(character->getComponent<PlayerLevelMovement>()->enabled());
    EXPECT_EQ(gm->playerInformation.get(), character);

    // Nothing is left over from an earlier board here, so the manager's figures equal the grid's
    // own. On later boards time and cubes are added to what remains.
    EXPECT_EQ(gm->totalTimeOfPattern, grid->timeForPattern);
    EXPECT_EQ(gm->cubeNumberTillWin, grid->cubeNumber);
    EXPECT_EQ(gm->isRedButtonActive, grid->redButton);
    EXPECT_EQ(gm->isVioletButtonActive, grid->violetButton);
    EXPECT_FALSE(gm->isPatternRoundStarted);
}

TEST_F(PatternSequence, EachStepPlacesItsTemplateInItsSlotAndSchedulesItsJump) {
    // One step of the sequence: k is the patternNumber, slot where the board is kept, dx and dz
    // its offset from the resting place at x 0, z 2.8, and delay the seconds until the method
    // named by jump runs. Step 24 with -15 and 15 therefore appears at (-15, 0, 17.8).
    struct Case {
        int k;
        const char* board;
        int slot;
        float dx, dz;
        const char* jump;
        float delay;
    };
    // The rows cover both sides of each change of series: pattern4 boards start at step 21,
    // pattern5 boards at 41, and anything past 60 starts again at step 1. Delays can't be worked
    // out from the series alone: Pattern3_3Jump goes 0.5, 0.4, 0.3, while Pattern3_5Jump stays at
    // 0.5. Jump names are matched as text, so the extra underscore in Pattern7_5_Jump matters.
    const std::vector<Case> cases = {
        {2, "pattern3_3_5", 2, -15, -15, "Pattern3_5Jump", 0.5f},
        {11, "pattern3_7_5", 1, -15, 0, "Pattern7_5_Jump", 0.5f},
        {21, "pattern4_3_3", 1, 0, -15, "Pattern3_3Jump", 0.4f},
        {22, "pattern4_3_5", 2, -15, -15, "Pattern3_5Jump", 0.5f},
        {23, "pattern4_5_3", 1, -15, 0, "Pattern5_3Jump", 0.4f},
        {24, "pattern4_3_7", 2, -15, 15, "Pattern3_7Jump", 0.4f},
        {41, "pattern5_3_3", 1, 0, -15, "Pattern3_3Jump", 0.3f},
        {42, "pattern5_3_5", 2, -15, -15, "Pattern3_5Jump", 0.5f},
        {43, "pattern5_5_3", 1, -15, 0, "Pattern5_3Jump", 0.3f},
        {60, "pattern5_9_11", 2, 15, 0, "Pattern9_11Jump", 0.3f},
        {61, "pattern3_3_3", 1, 0, -15, "Pattern3_3Jump", 0.5f},
        {75, "pattern3_3_3", 1, 0, -15, "Pattern3_3Jump", 0.5f},
    };
    sequence->GenerateLevel();
    // A step board's own height is dropped.
    world().assets().find("pattern4_3_7")->transform().setPosition({0, 0.7f, 2.8f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        sequence->patternNumber = c.k;
        sequence->CreateNextEndlessLevel();
        engine::GameObject* board = sequence->BoardInSlot(c.slot);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->name(), c.board);
        EXPECT_EQ(board->transform().position(), Vec3(c.dx, 0, 2.8f + c.dz));
        EXPECT_EQ(sequence->patternNumber, c.k > 60 ? 1 : c.k);
        EXPECT_TRUE(sequence->isInvoking(c.jump));
        // Brackets the delay by 0.02 s on either side: a 0.5 s jump must still be pending at 0.48
        // s and gone by 0.52 s.
        tw.advance(c.delay - 0.02);
        EXPECT_TRUE(sequence->isInvoking(c.jump)) << "not before " << c.delay << " s";
        tw.advance(0.04);
        EXPECT_FALSE(sequence->isInvoking(c.jump)) << "by " << c.delay << " s";
        // Whatever the jump has scheduled is dropped along with the board, because later rows
        // reuse slots and jump names; steps 61 and 75 share both.
        sequence->cancelInvoke();
        world().destroyImmediate(*board);
    }
}

// The new total is what was left plus the new board's time, held to 200. With 27 s for the board,
// 30 - 17.5 + 27 gives 39.5, 200 - 10 + 27 = 217 is cut to 200, and a timer of -5 adds its 5 s to
// give 62.
TEST_F(PatternSequence, TheTimeLeftOverCarriesIntoTheNextBoardUpTo200Seconds) {
    // All ten texts of the template are replaced, so it makes no difference which one the board
    // picks: nine cubes at 3 s each.
    SetTexts("pattern4_3_3", "r,r,r,r,r,r,r,r,r");  // 27 s at a score of 99 or less
    sequence->GenerateLevel();
    struct Case {
        float total, used, after;
    };
    for (const Case& c : std::vector<Case>{{30, 17.5f, 39.5f}, {200, 10, 200}, {30, -5, 62}, {0, 0, 27}}) {
        gm->totalTimeOfPattern = c.total;
        gm->patternTimer = c.used;
        // Cubes still open are carried over as well, so the 2 set here and the 9 new ones make the
        // 11 expected below.
        gm->cubeNumberTillWin = 2;
        sequence->patternNumber = 21;
        sequence->GenerateLevel();
        EXPECT_EQ(gm->totalTimeOfPattern, c.after) << c.total << " - " << c.used;
        EXPECT_EQ(gm->patternTimer, 0.0f);
        EXPECT_EQ(gm->cubeNumberTillWin, 11);
        sequence->cancelInvoke();
    }
    gm->localHighscore = 100;
    gm->totalTimeOfPattern = gm->patternTimer = 0;
    sequence->patternNumber = 21;
    sequence->GenerateLevel();
    EXPECT_EQ(gm->totalTimeOfPattern, 9.0f) << "from a score of 100 a cube is worth a second";
}

// The three texts share no colour: red and blue, then green alone, then none. A flag or button
// left on from the board before would therefore show up.
TEST_F(PatternSequence, TheColourButtonsFollowTheNewBoard) {
    SetTexts("pattern3_3_3First", "r,b,r,x,s,x,r,b,r");
    SetTexts("pattern3_3_5", "g,g,g,g,x,g,g,c,g,g,x,g,x,s,x");
    SetTexts("pattern3_5_3", "c,x,c,x,c,x,x,s,x,x,c,x,c,x,c");
    sequence->GenerateLevel();
    EXPECT_TRUE(gm->isRedButtonActive && gm->isBlueButtonActive);
    EXPECT_FALSE(gm->isGreenButtonActive);

    sequence->patternNumber = 2;
    sequence->GenerateLevel();
    EXPECT_TRUE(gm->isGreenButtonActive);
    EXPECT_FALSE(gm->isRedButtonActive || gm->isBlueButtonActive) << "every flag is written";
    // The flag has to reach the screen too: the button component and the colour's image object are
    // checked separately, since either could stay behind.
    EXPECT_TRUE(gm->greenButton->enabled());
    EXPECT_FALSE(gm->redButton->enabled());
    EXPECT_FALSE(gm->bluePatternButtonImage->gameObject().activeSelf());
    EXPECT_TRUE(gm->startPatternButton->gameObject().activeSelf());

    sequence->patternNumber = 3;  // coins only
    sequence->GenerateLevel();
    for (auto b : {&GameManager::redButton, &GameManager::greenButton, &GameManager::blueButton,
                   &GameManager::orangeButton, &GameManager::pinkButton, &GameManager::yellowButton,
                   &GameManager::tourquoisButton, &GameManager::violetButton})
        EXPECT_FALSE((gm->*b)->enabled());
}

// Each template is named after the field that holds it, so the name of the object GetPlayer
// returns tells which field was read.
TEST_F(PatternSequence, TheStoredCharacterChoosesTheTemplateAndTheLandingHeight) {
    using Object = LevelEndlessGeneratorScript::Object;
    // A template of its own for every field, named as the field.
    std::vector<std::pair<Object LevelEndlessGeneratorScript::*, const char*>> fields = {
        {&LevelEndlessGeneratorScript::player001, "player001"},
        {&LevelEndlessGeneratorScript::player002, "player002"},
        {&LevelEndlessGeneratorScript::player004003, "player004003"},
        {&LevelEndlessGeneratorScript::player005, "player005"},
        {&LevelEndlessGeneratorScript::player007, "player007"},
        {&LevelEndlessGeneratorScript::player009, "player009"},
        {&LevelEndlessGeneratorScript::player010, "player010"},
        {&LevelEndlessGeneratorScript::player012002, "player012002"},
        {&LevelEndlessGeneratorScript::player013, "player013"},
        {&LevelEndlessGeneratorScript::player104, "player104"},
    };
    for (auto [field, name] : fields) sequence->*field = Object(&world().assets().create(name));
    struct Case {
        int id;
        const char* tmpl;
        float extra;
    };
    // The ids 0, 42 and 4 have no template of their own and fall back to player001 with its 0.2.
    // Note that 4 is not 4003, which selects player004003.
    for (const Case& c : std::vector<Case>{{9, "player009", -0.08f},
                                           {7, "player007", 0.65f},
                                           {1, "player001", 0.2f},
                                           {0, "player001", 0.2f},
                                           {42, "player001", 0.2f},
                                           {4, "player001", 0.2f},
                                           {104, "player104", 0.25f},
                                           {12002, "player012002", 0.3f},
                                           {4003, "player004003", 0.35f},
                                           {10, "player010", 0.31f},
                                           {13, "player013", 0.2f},
                                           {5, "player005", 0.25f},
                                           {2, "player002", 0.25f}}) {
        tw.settings().setInt("PlayerSelect", c.id);
        // No row expects 99, so a height that was never set can't pass for a right one. This
        // matters for 1, 0, 42 and 4, which follow each other with the same 0.2.
        sequence->playerJumpYExtra = 99;
        Object chosen = sequence->GetPlayer();
        ASSERT_TRUE(chosen) << c.id;
        EXPECT_EQ(chosen->name(), c.tmpl) << c.id;
        EXPECT_EQ(sequence->GetPlayerJumpYExtra(), c.extra) << c.id;
    }
}

// PlayerSelect 104 reads editor slot 5, so the file has to be saved before GenerateLevel builds
// the character. Each saved part becomes one child of the body.
TEST_F(PatternSequence, AnEditorCharacterStartsWithThePartsSavedInItsSlot) {
    cubiloom::nrbf::EditorSlotContent saved;
    saved.typeOfInstantiatedChild = {6, 15};  // a mouth and a horn
    // The lists are flat, three numbers to a part: part i takes entries 3i to 3i + 2. The second
    // part thus gets (0, 0.3, 0), the position expected of child(1).
    saved.savedPositions = {0, 0.1f, 0.2f, 0, 0.3f, 0};
    saved.savedRotations = {0, 0, 0, 0, 90, 0};
    saved.savedScale = {1, 1, 1, 0.5f, 0.5f, 0.5f};
    saved.savedTexture = {1, 0, 0, 0, 0, 1};
    ASSERT_TRUE(EditorSlotFile::Save(5, saved));
    tw.settings().setInt("PlayerSelect", 104);
    sequence->GenerateLevel();
    engine::GameObject* character = Character();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name(), "player104");
    ASSERT_EQ(character->childCount(), 2);
    EXPECT_TRUE(engine::approx(character->child(1).transform().localPosition(), {0, 0.3f, 0}));
    EXPECT_EQ(sequence->playerJumpYExtra, 0.25f);

    // Another slot's body with no file: the bare body, one line in the log.
    tw.settings().setInt("PlayerSelect", 103);
    // Puts the sequence back to its opening state, so that the start board comes round again and a
    // new character is made for the changed setting.
    sequence->playerInstantiated = false;
    sequence->patternNumber = 0;
    sequence->GenerateLevel();
    EXPECT_EQ(Character()->name(), "player103");
    EXPECT_EQ(Character()->childCount(), 0);
    EXPECT_TRUE(tw.logged(EditorSlotFile::kNoLoadLine));
}

TEST_F(PatternSequence, AMissingBoardOrCharacterIsLoggedAndNothingBreaks) {
    // No PlayerSelect is stored in this test, and the default choice leads to player001.
    sequence->player001.reset();
    sequence->GenerateLevel();
    EXPECT_TRUE(tw.logged("the selected character's template is missing"));
    EXPECT_NE(sequence->localTestEndlessPrefab.get(), nullptr) << "the board is still placed";

    sequence->pattern3_3_5.reset();
    sequence->patternNumber = 2;
    sequence->GenerateLevel();
    EXPECT_TRUE(tw.logged("the template of step 2 is missing"));
    // With no board placed there is nothing to hand over to, so no jump may be pending.
    EXPECT_FALSE(sequence->isInvoking());

    // A template that carries another size's builder.
    sequence->pattern3_5_3 = sequence->pattern3_3_7;
    sequence->patternNumber = 3;
    // The wrong board is placed but has no builder of the step's size to read, so the cube count
    // must stay as it was.
    const int before = gm->cubeNumberTillWin;
    sequence->GenerateLevel();
    EXPECT_TRUE(tw.logged("there is no Pattern5_3Script on the new board"));
    EXPECT_EQ(gm->cubeNumberTillWin, before);
    EXPECT_FALSE(sequence->isInvoking());
    // The checks above look at the state right after the call; these steps let the scene's updates
    // run with the mismatched board in place.
    tw.step(3);
}

TEST_F(PatternSequence, SwitchingTheMovementOffStopsTheHops) {
    sequence->GenerateLevel();
    gm->StartPatternButton_isClicked();
    // Asserted because movement is off by default: had the button not switched it on, the final
    // check would pass without proving anything.
    ASSERT_TRUE(Character()->getComponent<PlayerMovement>()->enabled());
    sequence->SwitchPlayerMovementOff();
    EXPECT_FALSE(Character()->getComponent<PlayerMovement>()->enabled());
}

}  // namespace
