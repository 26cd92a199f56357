// Collecting the pick-ups made from the scene's templates, and the character's teleport, shake
// and snap onto a cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controller/SoundManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/ColorBombExplo.h"
#include "player/NegativBombExploScript.h"
#include "player/PlayerContactFakes.h"
#include "player/PlayerPickUps.h"
#include "player/PlayerTestScene.h"
#include "scene/CameraRig.h"
#include "scene/PickUpTemplates.h"

namespace {

using engine::Vec3;
using player_test::PlayerScene;
using scene::PickUpKind;

// Gives the tests a character that can collect and the scene's sound manager. Most contacts are
// made by calling the trigger handler directly, so pick-ups can lie far from the character.
class PickUps : public PlayerScene {
protected:
    engine::GameObject* character = nullptr;
    SoundManagerScript* sound = nullptr;

    void SetUp() override {
        PlayerScene::SetUp();
        character = &spawn({0, 5, -1});
        character->addComponent<PlayerPickUps>();
        sound = SoundManagerScript::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use sound
        // without checking it.
        ASSERT_NE(sound, nullptr);
    }

    // A pick-up standing free, away from the character.
    engine::GameObject& place(PickUpKind kind, Vec3 at, engine::GameObject* parent = nullptr) {
        return world().instantiate(scene::pickUpTemplate(assets(), kind), at, engine::Quat{}, parent);
    }
    // Stands in for the physics contact, so a test decides exactly when and how often a pick-up is
    // touched.
    void touch(engine::GameObject& pickUp) {
        interaction(*character).onTriggerEnter(*pickUp.getComponent<engine::Collider>());
    }
    // isPlaying can still be true from an earlier pick-up. Stopping both sources ties the next
    // check to the next contact.
    void silence() {
        sound->coinPickup->Stop();
        sound->powerUpSound->Stop();
    }
};

TEST_F(PickUps, EachPickUpFliesUpOnceIsRemovedAfterAThirdOfASecondAndTakesEffect) {
    gm->endlessGame = true;
    gm->totalTimeOfPattern = 60;
    // The Clock takes time off this timer, so it starts well above zero.
    gm->patternTimer = 20;
    struct Case {
        PickUpKind kind;
        const char* sound;  // the sound manager's field, "" for silent
        // Read just before and just after the contact; the difference is compared with change.
        std::function<float()> measure;
        float change;  // of the measure, by the contact
    };
    // The inner lambda refers to the game manager's own field, so it reads the value at the time
    // of the call, not the one from when the table was built.
    auto flag = [](bool& f) { return [&f] { return f ? 1.0f : 0.0f; }; };
    // A blast has no value to read, so its presence in the world counts as 1 and its absence as 0.
    auto colourBlasts = [this] { return world().findComponent<ColorBombExplo>() ? 1.0f : 0.0f; };
    auto negativeBlasts = [this] { return world().findComponent<NegativBombExploScript>() ? 1.0f : 0.0f; };
    const Case cases[] = {
        {PickUpKind::Coin, "coinPickup", [] { return static_cast<float>(engine::Settings::GetInt("Coins")); }, 1},
        {PickUpKind::Magnet, "powerUpSound", flag(gm->isMagnetActivated), 1},
        {PickUpKind::Paintbrush, "powerUpSound", flag(gm->isPaintbrushActiavted), 1},
        {PickUpKind::SnakeMultiplier, "powerUpSound", flag(gm->isSnakeMultplierActive), 1},
        {PickUpKind::PatternMultiplier, "powerUpSound", flag(gm->isPatternMultiplierActive), 1},
        {PickUpKind::ScorePointer, "powerUpSound", [this] { return static_cast<float>(gm->localHighscore); }, 5},
        {PickUpKind::Clock, "powerUpSound", [this] { return gm->patternTimer; },
         -static_cast<float>(engine::Settings::GetInt("ClockTime"))},
        {PickUpKind::ColorBomb, "powerUpSound", colourBlasts, 1},
        {PickUpKind::NegativBomb, "", negativeBlasts, 1},
    };
    // With a ClockTime of 0 the Clock's expected change would be 0, and the case would pass
    // without any effect.
    ASSERT_GT(engine::Settings::GetInt("ClockTime"), 0);
    for (const Case& c : cases) {
        const std::string tag(scene::pickUpTag(c.kind));
        SCOPED_TRACE(tag);
        engine::GameObject& p = place(c.kind, {20, 3, 20});
        EXPECT_EQ(p.tag(), tag);
        tw.step();
        silence();
        // The object is destroyed during the pass, after which p must not be used. The Ref can
        // still be asked whether it exists.
        engine::Ref<engine::GameObject> ref(&p);
        const float before = c.measure();
        touch(p);
        EXPECT_EQ(c.measure() - before, c.change) << "the effect comes at once";
        EXPECT_EQ(sound->coinPickup->isPlaying(), tag == "Coin");
        EXPECT_EQ(sound->powerUpSound->isPlaying(), std::string(c.sound) == "powerUpSound");

        // A force of 350 over one 0.02 s step on a body of mass 1, without gravity after it.
        tw.advance(0.1);
        ASSERT_TRUE(ref);
        // 350 * 0.02 / 1 = 7. Reading the same speed again 0.1 s later shows that neither gravity
        // nor a second push acts on it.
        EXPECT_NEAR(ref->getComponent<engine::Rigidbody>()->velocity().y, 7.0f, 1e-3f);
        tw.advance(0.1);
        EXPECT_NEAR(ref->getComponent<engine::Rigidbody>()->velocity().y, 7.0f, 1e-3f);
        // At speed 7 the pick-up climbs from 3 to about 4.4 in 0.2 s, so 3.8 leaves a wide margin.
        EXPECT_GT(ref->transform().position().y, 3.8f);
        // The waits add up to 0.29 s here and 0.34 s after the next one, on either side of a third
        // of a second.
        tw.advance(0.09);
        EXPECT_TRUE(ref) << "still there at 0.3 s";
        tw.advance(0.05);
        EXPECT_FALSE(ref) << "gone by 0.35 s";
    }
}

TEST_F(PickUps, APickUpPaysOutOnceWhateverTouchesItAgainBeforeItIsGone) {
    const int coins = engine::Settings::GetInt("Coins");
    engine::GameObject& coin = place(PickUpKind::Coin, {20, 3, 20});
    tw.step();
    touch(coin);
    // Still within the third of a second, so the next two touches meet a pick-up that exists but
    // has already paid out.
    tw.advance(0.2);
    touch(coin);
    touch(coin);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), coins + 1);
    tw.advance(0.2);

    engine::GameObject& magnet = place(PickUpKind::Magnet, {20, 3, 20});
    tw.step();
    touch(magnet);
    // Cleared by hand, because a second activation could not be seen while the flag was still set.
    gm->isMagnetActivated = false;
    touch(magnet);
    EXPECT_FALSE(gm->isMagnetActivated) << "the second contact does not activate it again";
}

TEST_F(PickUps, WithTheSoundOffPickUpsAreSilent) {
    engine::Settings::SetInt("Sound", 0);
    // These two kinds cover both sound sources: the Coin uses coinPickup and the Clock
    // powerUpSound.
    for (PickUpKind kind : {PickUpKind::Coin, PickUpKind::Clock}) {
        engine::GameObject& p = place(kind, {20, 3, 20});
        tw.step();
        touch(p);
        EXPECT_FALSE(sound->coinPickup->isPlaying() || sound->powerUpSound->isPlaying());
    }
}

TEST_F(PickUps, ACharacterWalkingIntoACoinCollectsIt) {
    // The coin hangs where a standing character's top meets it; the contact is the physics'.
    buildBoard();
    engine::GameObject& walker = spawnOnLedge();
    walker.addComponent<PlayerPickUps>();
    const int coins = engine::Settings::GetInt("Coins");
    engine::Ref<engine::GameObject> coin(&place(PickUpKind::Coin, walker.transform().position() + Vec3{0, 0.6f, 0}));
    tw.advance(0.1);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), coins + 1);
    // The second wait goes past the coin's removal, so the last count also shows that no further
    // contact paid out on the way up.
    tw.advance(0.3);
    EXPECT_FALSE(coin);
    EXPECT_EQ(engine::Settings::GetInt("Coins"), coins + 1);
}

TEST_F(PickUps, BombBlastsHangUnderTheBombsParentOrStandFree) {
    engine::GameObject& holder = world().createObject("spawn point");
    holder.transform().setPosition({20, 0, 20});
    // Both bombs share a parent, so the different parents of their blasts come from the kind of
    // bomb.
    engine::GameObject& colour = place(PickUpKind::ColorBomb, {20, 0.9f, 20}, &holder);
    engine::GameObject& negative = place(PickUpKind::NegativBomb, {22, 0.9f, 20}, &holder);
    tw.step();
    touch(colour);
    touch(negative);
    ColorBombExplo* blast = world().findComponent<ColorBombExplo>();
    NegativBombExploScript* unblast = world().findComponent<NegativBombExploScript>();
    ASSERT_TRUE(blast && unblast);
    EXPECT_EQ(blast->gameObject().parent(), &holder);
    EXPECT_EQ(unblast->gameObject().parent(), nullptr);
    // World positions: a blast hung under the holder must still appear where its bomb was, not be
    // shifted by the holder's (20, 0, 20).
    EXPECT_TRUE(engine::approx(blast->transform().position(), {20, 0.9f, 20}));
    EXPECT_TRUE(engine::approx(unblast->transform().position(), {22, 0.9f, 20}));
    // Taken while both blasts exist, since the plain pointers may not be used once they are gone.
    engine::Ref<engine::GameObject> a(&blast->gameObject()), b(&unblast->gameObject());
    tw.advance(0.09);
    EXPECT_TRUE(a && b);
    tw.advance(0.05);
    EXPECT_FALSE(a || b) << "a blast lives 0.1 s";
}

// ---- the character's moves ---------------------------------------------------------------------------

TEST_F(PickUps, ATeleportMovesTheCharacterAfterItsDelayAndTheCameraJumpsWithIt) {
    if (!CameraFollowScript::instance) scene::buildCameraRig(world());
    CameraFollowScript* camera = CameraFollowScript::instance.get();
    ASSERT_NE(camera, nullptr);
    camera->CameraGetPlayerInformation();
    ASSERT_EQ(camera->player.get(), character);
    const Vec3 cameraBefore = camera->transform().position();
    // Lasts 5 s, far longer than the teleport, so it can only have ended early if the teleport
    // stopped it.
    engine::Tween::scale(*character, 2, 5.0f);  // a tween running through the teleport
    tw.step();
    interaction(*character).startRoutine(interaction(*character).Teleportation({7, 2, 9}, 0.12f));
    // The delay is 0.12 s: after 0.1 s nothing may have moved, and the further 0.04 s reach 0.14
    // s.
    tw.advance(0.1);
    EXPECT_NE(character->transform().position().z, 9.0f);
    EXPECT_EQ(camera->transform().position(), cameraBefore);
    tw.advance(0.04);
    EXPECT_EQ(character->transform().position(), Vec3(7, 2, 9));
    // The camera lands straight above the character, 17 higher: 2 + 17 = 19.
    EXPECT_EQ(camera->transform().position(), Vec3(7, 19, 9));
    EXPECT_TRUE(engine::Tween::isTweening(*character)) << "the teleport leaves the tweens alone";

    // Run by another component, the routine outlives a character that is gone.
    engine::GameObject& boss = world().createObject("boss");
    // The counter serves only as a living component to run the routine on. Run by the character
    // itself, the routine would not outlive it, and the case of a missing target would not be
    // reached. There is no value to check: the test passes if the routine ends without using the
    // destroyed character.
    boss.addComponent<player_test::TriggerCounter>().startRoutine(
        interaction(*character).Teleportation({0, 0, 0}, 0.1f));
    world().destroyImmediate(*character);
    tw.advance(0.2);
}

TEST_F(PickUps, AShakeMovesTheCharacterAroundWhereItStandsAndFades) {
    const Vec3 rest = character->transform().position();
    interaction(*character).ShakePlayer(1.0f);
    float peak = 0, latePeak = 0;
    int frames = 0;
    // The cap of 200 frames ends the loop if the tween never stops, and the duration check below
    // then fails.
    while (engine::Tween::isTweening(*character) && frames < 200) {
        tw.step();
        ++frames;
        const float off = engine::distance(character->transform().position(), rest);
        peak = std::max(peak, off);
        // Tracked apart from the overall peak so that the fading shows: late offsets must stay
        // below half of the 0.2 strength.
        if (frames > 36) latePeak = std::max(latePeak, off);
    }
    EXPECT_NEAR(frames * testing_support::TestWorld::kFrame, 1.0f, 0.05f);
    // Strength 0.2, fading from the first of its five kicks.
    EXPECT_GT(peak, 0.12f);
    EXPECT_LE(peak, 0.2f + 1e-4f);
    EXPECT_LT(latePeak, 0.1f);
    EXPECT_TRUE(engine::approx(character->transform().position(), rest));
}

TEST_F(PickUps, SnappingOntoACellStopsAHopAndCentresTheCharacterAtItsOwnHeight) {
    buildBoard();
    engine::Tween::jump(*character, {-1, 0.3f, 2}, 1, 1, 1.0f);
    tw.advance(0.3);
    // Taken in the middle of the hop, since snapping has to keep whatever height the character has
    // at that moment.
    const float height = character->transform().position().y;
    interaction(*character).SnapOntoCell(cube(1, 2));
    tw.advance(0.05);
    EXPECT_TRUE(engine::approx(character->transform().position(), {1, height, 2}, 1e-4f));
    // A full second outlasts the 0.7 s left of the hop, which would otherwise have carried the
    // character to (-1, 0.3, 2).
    tw.advance(1);
    EXPECT_TRUE(engine::approx(character->transform().position(), {1, height, 2}, 1e-4f)) << "the hop is over";
}

}  // namespace
