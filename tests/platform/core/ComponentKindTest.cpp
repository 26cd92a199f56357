// Components looked up by their kind bits: the same answers as casting every component, through
// additions, removals and copies.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using core_test::Probe;
using testing_support::TestWorld;

namespace {

TEST(ComponentKinds, LookupsFindKindsTheirSubclassesAndOtherClassesThroughAdditionsRemovalsAndCopies) {
    TestWorld tw;
    GameObject* g = nullptr;
    tw.loadScene([&](World& w) { g = &w.createObject("control"); });
    Image& image = g->addComponent<Image>();
    Probe& probe = g->addComponent<Probe>();
    Button& button = g->addComponent<Button>();
    Text& text = g->addComponent<Text>();

    EXPECT_EQ(g->getComponent<Graphic>(), &image);
    EXPECT_EQ(g->getComponents<Graphic>(), (std::vector<Graphic*>{&image, &text}));
    EXPECT_EQ(g->getComponent<Selectable>(), &button);
    EXPECT_EQ(g->getComponent<Button>(), &button);
    EXPECT_EQ(g->getComponent<Slider>(), nullptr) << "another class of the same kind";
    EXPECT_EQ(g->getComponent<Text>(), &text);
    EXPECT_EQ(g->getComponent<Probe>(), &probe) << "a class without a kind";
    EXPECT_EQ(g->getComponent<Collider>(), nullptr);
    EXPECT_EQ(g->getComponent<BoxCollider>(), nullptr);
    Component& asComponent = button;
    EXPECT_EQ(asComponent.as<Selectable>(), &button);
    EXPECT_EQ(asComponent.as<Graphic>(), nullptr);

    tw.world().destroyImmediate(image);
    EXPECT_EQ(g->getComponent<Graphic>(), &text);
    tw.world().destroyImmediate(text);
    EXPECT_EQ(g->getComponent<Graphic>(), nullptr);
    EXPECT_EQ(g->getComponent<Selectable>(), &button) << "the other kinds stay";

    BoxCollider& box = g->addComponent<BoxCollider>();
    GameObject& copy = tw.world().instantiate(*g);
    EXPECT_NE(copy.getComponent<BoxCollider>(), nullptr);
    EXPECT_NE(copy.getComponent<Collider>(), &box);
    EXPECT_NE(copy.getComponent<Selectable>(), nullptr);
    EXPECT_EQ(copy.getComponent<Graphic>(), nullptr);
}

}  // namespace
