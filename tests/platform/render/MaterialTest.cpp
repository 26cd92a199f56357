#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

TEST(Materials, SharedUntilOneRendererWritesItsOwn) {
    TestWorld tw;
    auto shared = Material::create(kRed, "cubeRed");
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    tw.loadScene([&](World& w) {
        a = &w.createObject("a").addComponent<MeshRenderer>(PrimitiveType::Cube, shared);
        b = &w.createObject("b").addComponent<MeshRenderer>(PrimitiveType::Cube, shared);
    });
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    a->material().setColor(kBlue);
    EXPECT_EQ(a->material().color(), kBlue);
    EXPECT_EQ(b->sharedMaterial()->color(), kRed);
    EXPECT_EQ(shared->color(), kRed) << "the shared material must stay as it was";
    EXPECT_EQ(a->material().name(), "cubeRed");
    // Later writes go to the same copy.
    Material* own = &a->material();
    a->material().setColor(kGreen);
    EXPECT_EQ(&a->material(), own);
    EXPECT_EQ(a->sharedMaterial().get(), own);
    // Writing through the shared material reaches everyone still sharing it.
    b->sharedMaterial()->setColor(kGreen);
    EXPECT_EQ(shared->color(), kGreen);

    // Putting a shared material back: the renderer shares again, and copies again on a write.
    a->setMaterial(shared);
    EXPECT_FALSE(a->ownsMaterial());
    EXPECT_EQ(a->sharedMaterial(), shared);
    a->material().setColor(kBlue);
    EXPECT_EQ(shared->color(), kGreen);

    // The frame draws each renderer with its own colour.
    tw.step();
    const RenderFrame& f = Renderer::of(tw.world()).lastFrame();
    ASSERT_EQ(f.batchCount(), 1u);
    std::vector<Color> seen;
    for (const InstanceData& d : f.batch(0).instances) seen.push_back({d.color[0], d.color[1], d.color[2], d.color[3]});
    EXPECT_EQ(seen, (std::vector<Color>{kBlue, kGreen}));
}

TEST(Materials, CopiesOfAnObjectTintIndependently) {
    TestWorld tw;
    auto shared = Material::create(kRed);
    std::vector<GameObject*> copies;
    tw.loadScene([&](World& w) {
        GameObject& part = w.createObject("part");
        part.addComponent<MeshRenderer>(PrimitiveType::Sphere, shared);
        GameObject& tinted = w.createObject("tinted");
        tinted.addComponent<MeshRenderer>(PrimitiveType::Sphere, shared).material().setColor(kBlue);
        copies = {&w.instantiate(part), &w.instantiate(part), &w.instantiate(tinted)};
    });
    auto rend = [](GameObject* g) { return g->getComponent<MeshRenderer>(); };
    // Copies of an untinted object share the material until they are written.
    EXPECT_EQ(rend(copies[0])->sharedMaterial(), shared);
    rend(copies[0])->material().setColor(kGreen);
    EXPECT_EQ(rend(copies[1])->sharedMaterial()->color(), kRed);
    EXPECT_EQ(shared->color(), kRed);
    // A copy of a tinted object has its own tint, apart from the original's.
    MeshRenderer* original = rend(tw.find("tinted"));
    EXPECT_EQ(rend(copies[2])->sharedMaterial()->color(), kBlue);
    rend(copies[2])->material().setColor(kGreen);
    EXPECT_EQ(original->material().color(), kBlue);
    original->material().setColor(kRed);
    EXPECT_EQ(rend(copies[2])->material().color(), kGreen);
}

}  // namespace
