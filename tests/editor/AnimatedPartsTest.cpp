// The parts that animate themselves: the spinning lightning and the two effects that release
// cubes in the part's colour.
#include <gtest/gtest.h>

#include <vector>

#include "EditorVisit.h"
#include "characters/EditorBoss07LightningScript.h"
#include "characters/EditorParticleEffect02Script.h"
#include "characters/EditorParticleEffectScript.h"
#include "characters/PartCatalogue.h"
#include "platform/render/MeshRenderer.h"

namespace {

using editor_test::EditorVisit;

// Each test starts in a settled visit to slot 1, so builder() can take a part at once. The
// tutorial setting is written before the entry, so the visit begins with it.
class AnimatedParts : public EditorVisit {
protected:
    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
        enterAndSettle(1);
    }
    engine::GameObject* add(const char* name) { return builder()->AddPart(*PartCatalogue::KindNamed(name)); }
    // The loose cubes: roots made from the effect cube's template.
    std::vector<engine::GameObject*> looseCubes() {
        // Cubes that are children of a part are not found here, which lets the tests tell released
        // cubes from cubes that grow on a part. The order is that of the world's roots, and the
        // tests take the front as the oldest cube.
        std::vector<engine::GameObject*> cubes;
        for (const auto& r : tw.world().roots())
            if (r->name().find("editorEffectCube") != std::string::npos) cubes.push_back(r.get());
        return cubes;
    }
};

TEST_F(AnimatedParts, AnEffectReleasesACubeASecondAroundItThatRisesThreeAndGoesAfterFiveSeconds) {
    engine::GameObject* effect = add("Effects01");
    ASSERT_NE(effect->getComponent<EditorParticleEffectScript>(), nullptr);
    const engine::Vec3 at = effect->transform().position();
    tw.step();
    // 2.5 s lies midway between the releases at 2 and 3 s, so a frame more or less cannot change
    // the count of three.
    tw.advance(2.5);
    std::vector<engine::GameObject*> cubes = looseCubes();
    ASSERT_EQ(cubes.size(), 3u) << "released at 0, 1 and 2 s";
    for (engine::GameObject* c : cubes) {
        EXPECT_EQ(c->parent(), nullptr);
        EXPECT_NEAR(c->transform().position().x, at.x, 0.2f + 1e-5f);
        EXPECT_NEAR(c->transform().position().z, at.z, 0.2f + 1e-5f);
    }
    tw.advance(1.0);
    // Moving the part leaves its released cubes where they are; the first ends 3 above the part.
    effect->transform().setPosition(at + engine::Vec3{0.3f, 0, 0});
    // At 3.5 s the first cube is still there. It goes at 5 s, so the pointer may be read at 4.9 s
    // but not after the last advance.
    engine::GameObject* first = looseCubes().front();
    tw.advance(1.4);
    EXPECT_NEAR(first->transform().position().y, at.y + 3, 0.02f);
    EXPECT_NEAR(first->transform().position().x, at.x, 0.2f + 1e-5f);
    EXPECT_LT(first->transform().localScale().x, 0.05f) << "shrunk away in its last second";
    tw.advance(0.2);
    // At 5.1 s six cubes have been released, at 0 to 5 s, and the first is gone: five remain.
    EXPECT_EQ(looseCubes().size(), 5u) << "about five at a time";
}

TEST_F(AnimatedParts, NewCubesTakeThePartsColourAndDeletingThePartStopsThem) {
    engine::GameObject* effect = add("Effects03");
    tw.step();
    builder()->ChangeColorButtonIsClicked(1, 0, 0);
    // Cubes come at 0 and 1 s, so this passes one release after the colour change. A cube already
    // out keeps the colour it was made with.
    tw.advance(1.05);
    const auto colour = [](engine::GameObject* g) {
        return g->getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    };
    std::vector<engine::GameObject*> cubes = looseCubes();
    ASSERT_EQ(cubes.size(), 2u);
    EXPECT_EQ(colour(cubes[0]), engine::Color::white()) << "released before the colour";
    EXPECT_EQ(colour(cubes[1]), (engine::Color{1, 0, 0, 1}));
    tw.world().destroy(*effect);
    tw.advance(2.0);
    // At about 3 s both cubes are younger than five seconds; a part still releasing would have
    // made four.
    EXPECT_EQ(looseCubes().size(), 2u) << "no more cubes; the released ones live out their time";
}

TEST_F(AnimatedParts, TheSecondEffectGrowsItsCubesOnThePartAndTheyGoWithIt) {
    engine::GameObject* effect = add("Effects02");
    ASSERT_NE(effect->getComponent<EditorParticleEffect02Script>(), nullptr);
    tw.step();
    tw.advance(1.5);
    int cubes = 0;
    for (int i = 0; i < effect->childCount(); ++i)
        if (effect->child(i).name().find("editorEffectCube") != std::string::npos) {
            ++cubes;
            EXPECT_TRUE(engine::approx(effect->child(i).transform().position(), effect->transform().position(), 1e-4f));
        }
    EXPECT_EQ(cubes, 2);
    EXPECT_TRUE(looseCubes().empty());
    tw.world().destroy(*effect);
    tw.step();
    tw.advance(1.5);
    EXPECT_TRUE(looseCubes().empty());
}

TEST_F(AnimatedParts, TheLightningSpinsAboutTheVerticalWithoutPauseUntilItIsDeleted) {
    engine::GameObject* spin = add("Boss07");
    ASSERT_NE(spin->getComponent<EditorBoss07LightningScript>(), nullptr);
    tw.step();
    // A turn about the world's vertical keeps the height of any direction it carries, so the y of
    // the part's own z axis must end as it began.
    const engine::Vec3 up = spin->transform().rotation() * engine::Vec3{0, 0, 1};
    std::vector<float> turned;
    engine::Quat last = spin->transform().rotation();
    for (int i = 0; i < 6; ++i) {
        tw.advance(0.35);
        // Each sample is compared with the one before, not with the start, so a pause in any 0.35
        // s stretch shows as a small angle.
        turned.push_back(engine::angleBetween(spin->transform().rotation(), last));
        last = spin->transform().rotation();
    }
    for (float t : turned) EXPECT_GT(t, 20.0f) << "it keeps turning, step after step";
    EXPECT_NEAR((spin->transform().rotation() * engine::Vec3{0, 0, 1}).y, up.y, 1e-3f) << "about the vertical";
    tw.world().destroy(*spin);
    tw.step();
    EXPECT_EQ(builder()->CurrentPart(), nullptr);
}

}  // namespace
