// What the renderer gathers each frame, with the headless back end.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The scene holds six cubes and a sprite under a board at x = 10, which makes 7 instances. Two
// more renderers must not count: one switched off on a shown object, and one switched on under a
// hidden parent.
struct Gathering : ::testing::Test {
    TestWorld tw;
    GameObject* board = nullptr;
    void SetUp() override {
        tw.loadScene([&](World& w) {
            w.createObject("cam").addComponent<Camera>().transform().setPosition({0, 5, -10});
            board = &w.createObject("board");
            board->transform().setPosition({10, 0, 0});
            for (int i = 0; i < 6; ++i) {
                GameObject& cell = w.createObject("cell" + std::to_string(i), board);
                cell.transform().setLocalPosition({static_cast<float>(i), 0, 0});
                cell.addComponent<MeshRenderer>(PrimitiveType::Cube);
            }
            w.createObject("sprite", board).addComponent<SpriteRenderer>();
            w.createObject("off").addComponent<MeshRenderer>().setEnabled(false);
            GameObject& hidden = w.createObject("hidden");
            hidden.setActive(false);
            w.createObject("under hidden", &hidden).addComponent<MeshRenderer>();
        });
    }
    // Each call steps the world once before reading, so two calls in a row describe two different
    // frames. The checks on destroying depend on that.
    const RenderStats& frame() {
        tw.step();
        return Renderer::of(tw.world()).stats();
    }
};

TEST_F(Gathering, OnlyShownAndSwitchedOnRenderersCount) {
    EXPECT_EQ(frame().meshRenderers, 6);
    EXPECT_EQ(frame().sprites, 1);
    EXPECT_EQ(frame().instances, 7);

    // Two ways out of the frame, the component switched off and the object hidden: 6 - 2 = 4.
    board->child(0).getComponent<MeshRenderer>()->setEnabled(false);
    board->child(1).setActive(false);
    EXPECT_EQ(frame().meshRenderers, 4);
    tw.find("off")->getComponent<MeshRenderer>()->setEnabled(true);
    EXPECT_EQ(frame().meshRenderers, 5);

    board->setActive(false);
    // The one left is "off", switched on above, which does not sit under the board.
    EXPECT_EQ(frame().meshRenderers, 1);
    EXPECT_EQ(frame().sprites, 0);
    board->setActive(true);
    EXPECT_EQ(frame().meshRenderers, 5) << "children keep their own hidden and off states";

    // Destroying takes effect at the end of the frame, so the frame after is the first without it.
    tw.world().destroy(board->child(2));
    EXPECT_EQ(frame().meshRenderers, 5);
    EXPECT_EQ(frame().meshRenderers, 4);
    tw.world().destroy(*board->child(3).getComponent<MeshRenderer>());
    // The component goes at the end of this frame, so its count is not checked; the next frame is
    // the first without the cube, 4 - 1 = 3.
    frame();
    EXPECT_EQ(frame().meshRenderers, 3);

    tw.loadScene([](World&) {});
    EXPECT_EQ(frame().instances, 0);
    // The list itself must be empty after a scene change, not merely yield nothing to draw.
    EXPECT_EQ(Renderer::of(tw.world()).registeredDrawables(), 0u);
}

// A drawable its owner draws stays out of the renderer's list whatever its object does, its copies
// too, until it draws itself again.
TEST_F(Gathering, ADrawableDrawnByItsOwnerNeverJoinsTheFrame) {
    auto& sprite = *tw.find("sprite")->getComponent<SpriteRenderer>();
    // Taken before the change, so the check below is relative: handing one sprite to its owner
    // shortens the list by exactly one.
    const size_t all = Renderer::of(tw.world()).registeredDrawables();
    sprite.setDrawnByOwner(true);
    EXPECT_EQ(frame().sprites, 0);
    EXPECT_EQ(Renderer::of(tw.world()).registeredDrawables(), all - 1);
    // Switching on and showing are what bring a drawable back in the test above; here neither may
    // undo the owner's claim.
    sprite.setEnabled(false);
    sprite.setEnabled(true);
    board->setActive(false);
    board->setActive(true);
    // Copied while the owner draws the sprite, so the copy has to start out of the list as well.
    // It has no parent, so the board cannot be what hides it.
    GameObject& copy = tw.world().instantiate(*tw.find("sprite"), {0, 0, 0}, Quat::identity(), nullptr);
    EXPECT_EQ(frame().sprites, 0) << "switched off and on, hidden and shown, copied";
    EXPECT_EQ(frame().instances, 6);
    sprite.setDrawnByOwner(false);
    EXPECT_EQ(frame().sprites, 1);
    // The copy carries its own setting: releasing the original gave 1 sprite, and releasing the
    // copy makes 2.
    copy.getComponent<SpriteRenderer>()->setDrawnByOwner(false);
    EXPECT_EQ(frame().sprites, 2);
    // Switched off before the owner takes it and gives it back, so giving it back must not
    // register it. Only the copy still counts.
    sprite.setEnabled(false);
    sprite.setDrawnByOwner(true);
    sprite.setDrawnByOwner(false);
    EXPECT_EQ(frame().sprites, 1) << "an off drawable stays off when it draws itself again";
}

TEST_F(Gathering, InstancesCarryWorldPosesAndGroupByMeshAndLook) {
    tw.world().createObject("ball").addComponent<MeshRenderer>(PrimitiveType::Sphere);
    GameObject& glass = tw.world().createObject("glass");
    // The camera stands at z = -10, so this cube lies 13 away along z and the near one 10.
    // Blending needs the farther one drawn first.
    glass.transform().setPosition({0, 0, 3});
    glass.addComponent<MeshRenderer>(PrimitiveType::Cube).material().setColor({1, 1, 1, 0.5f});
    GameObject& nearGlass = tw.world().createObject("near glass");
    nearGlass.addComponent<MeshRenderer>(PrimitiveType::Cube).material().setColor({1, 1, 1, 0.5f});
    frame();
    const RenderFrame& f = Renderer::of(tw.world()).lastFrame();
    // Cubes, the sprite, the ball, then the see-through cubes last.
    ASSERT_EQ(f.batchCount(), 4u);
    EXPECT_EQ(f.batch(0).instances.size(), 6u);
    EXPECT_EQ(f.batch(0).mesh, Mesh::primitive(PrimitiveType::Cube));
    EXPECT_TRUE(f.batch(0).lit);
    // The sprite's batch: unlit and visible from both sides, unlike the lit cubes before it.
    EXPECT_FALSE(f.batch(1).lit);
    EXPECT_TRUE(f.batch(1).twoSided);
    EXPECT_EQ(f.batch(2).mesh, Mesh::primitive(PrimitiveType::Sphere));
    const MeshBatch& see = f.batch(3);
    ASSERT_TRUE(see.transparent);
    // Both cubes have the same mesh and colour, so they share one batch and the depth order shows
    // inside it.
    ASSERT_EQ(see.instances.size(), 2u);
    EXPECT_FLOAT_EQ(see.instances[0].model[14], 3) << "far first";
    EXPECT_FLOAT_EQ(see.instances[1].model[14], 0);
    // A cell's model matrix puts it where its transform says.
    Vec3 p = board->child(4).transform().position();
    // Elements 12 to 14 hold the translation. Cell 4 sits at local x = 4 on a board at x = 10, so
    // its world x is 14.
    const float* m = f.batch(0).instances[4].model;
    EXPECT_TRUE(approx({m[12], m[13], m[14]}, p));
}

TEST_F(Gathering, WithoutACameraNothingIsDrawnButTheScreenLayer) {
    // Removed at once, unlike destroy(), so the very next frame already has no camera.
    tw.world().destroyImmediate(*tw.find("cam"));
    // Renderers are still counted without a camera, although no batch is made from them.
    EXPECT_EQ(frame().meshRenderers, 6);
    EXPECT_EQ(frame().batches, 0);
    EXPECT_FALSE(Renderer::of(tw.world()).lastFrame().hasCamera);
}

TEST_F(Gathering, LightAndClearColourComeFromTheScene) {
    Camera* cam = Camera::main();
    cam->setClearColor({0.2f, 0.3f, 0.4f});
    GameObject& sun = tw.world().createObject("sun");
    sun.transform().setEulerAngles({90, 0, 0});  // shining straight down
    Light& l = sun.addComponent<Light>();
    l.setColor({1, 0.5f, 0.5f});
    l.setIntensity(0.5f);
    frame();
    const RenderFrame& f = Renderer::of(tw.world()).lastFrame();
    EXPECT_EQ(f.clearColor, (Color{0.2f, 0.3f, 0.4f}));
    // The vector points back to the light, opposite to the way it shines: straight down becomes
    // (0, 1, 0).
    EXPECT_TRUE(approx(f.towardLight, {0, 1, 0}));
    // Colour times intensity: 1 * 0.5 = 0.5 and 0.5 * 0.5 = 0.25.
    EXPECT_EQ(f.lightColor, (Color{0.5f, 0.25f, 0.25f}));
    l.setEnabled(false);
    frame();
    EXPECT_EQ(Renderer::of(tw.world()).lastFrame().lightColor, Color::white()) << "the default light";
}

// Only appends to the list and never empties it, so leftovers from an earlier frame would show up
// in the counts.
struct CountingPainter : Painter2D {
    int quads = 0, texts = 0;
    void paint(DrawList2D& out) override {
        for (int i = 0; i < quads; ++i) out.items.push_back({});
        for (int i = 0; i < texts; ++i) {
            Draw2DItem t;
            t.kind = Draw2DItem::Kind::Text;
            t.text = "x";
            out.items.push_back(t);
        }
    }
};

TEST_F(Gathering, PaintersFillTheScreenLayerEveryFrameInOrder) {
    CountingPainter a, b;
    a.quads = 3;
    b.texts = 2;
    Renderer& r = Renderer::of(tw.world());
    r.addPainter(a);
    r.addPainter(b);
    r.addPainter(a);  // once is enough
    EXPECT_EQ(frame().quads2D, 3);
    EXPECT_EQ(frame().texts2D, 2);
    // Painters run in the order they were added, so the texts of b follow the quads of a.
    EXPECT_EQ(r.lastFrame().overlay.items.back().kind, Draw2DItem::Kind::Text);
    r.removePainter(a);
    EXPECT_EQ(frame().quads2D, 0);
    EXPECT_EQ(r.lastFrame().overlay.items.size(), 2u) << "last frame's items are not kept";
}

TEST_F(Gathering, HeadlessHasNoScreenshotToSave) {
    frame();
    Renderer& r = Renderer::of(tw.world());
    EXPECT_STREQ(r.backend().name(), "headless");
    // The single frame() above is the only one that reached the back end.
    EXPECT_EQ(r.backend().framesDrawn(), 1);
    std::string why;
    EXPECT_FALSE(r.saveScreenshot(tw.dataDir() + "/x.png", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::filesystem::exists(tw.dataDir() + "/x.png"));
}

}  // namespace
