/*
 * Checks how touches turn into pointer events and clicks. A press goes to the topmost shown
 * control under it, or from there up to a parent that handles it. That object gets the drags and
 * the up wherever the finger goes, and a click only if the release is over it. Disabled buttons, a
 * scroll view that takes over the drag and a scene change each cut this path short. Tests send
 * taps, swipes or raw touches, step frames, and read the result from click counts or event logs.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::box;
using ui_test::PointerLog;

namespace {

struct Pointer : ::testing::Test {
    TestWorld tw;
    GameObject* root = nullptr;
    std::map<std::string, int> clicks;

    void SetUp() override {
        tw.loadScene([this](World& w) { root = &ui_test::canvas(w); });
    }
    Button& button(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
        GameObject& g = box(parent, name, centre, size);
        Button& b = g.addComponent<Button>();
        // The listener copies the name, since the parameter need not outlive this call.
        b.onClick().addListener([this, name] { ++clicks[name]; });
        return b;
    }
};

TEST_F(Pointer, TheTopmostShownControlTakesTheTap) {
    Button& back = button(*root, "back", {500, 500}, {400, 400});
    button(*root, "front", {600, 500}, {200, 200});                            // later sibling: drawn on top
    // Back starts at (300, 300), so this child is centred at (400, 600) on screen and ends at x
    // 440, clear of front, which starts at 500.
    Button& child = button(back.gameObject(), "child", {100, 300}, {80, 80});  // bottom-left based in back

    tw.tap({600, 500});
    // Compares the whole map, so it has to come before any clicks[...] lookup, which would add a
    // zero entry.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"front", 1}}));
    tw.tap({400, 600});  // inside the child (back spans 300..700 both ways)
    EXPECT_EQ(clicks["child"], 1);
    EXPECT_EQ(clicks["back"], 0) << "a child is drawn over its parent";

    tw.find("front")->setActive(false);
    tw.tap({600, 500});
    EXPECT_EQ(clicks["front"], 1) << "a hidden control takes no taps";
    EXPECT_EQ(clicks["back"], 1) << "the tap reaches what lies below";

    back.gameObject().setActive(false);
    tw.tap({400, 600});
    EXPECT_EQ(clicks["child"], 1) << "hiding a parent hides its children";
    (void)child;
}

TEST_F(Pointer, ADisabledButtonStaysVisibleAndChangesNothing) {
    Text* label = nullptr;
    Button& b = button(*root, "b", {500, 500}, {200, 200});
    label = &box(b.gameObject(), "label", {100, 100}, {200, 200}, false).addComponent<Text>();
    label->setText("before");
    b.onClick().addListener([&] { label->setText("after"); });

    // Each pass switches the button off in one way and restores both at the end, so that the
    // second pass tests its own way alone.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "not interactable" : "component switched off");
        if (way == 0)
            b.setInteractable(false);
        else
            b.setEnabled(false);
        tw.tap({500, 500});
        EXPECT_EQ(label->text(), "before");
        EXPECT_EQ(clicks["b"], 0);
        std::string why;
        EXPECT_FALSE(UiSystem::of(tw.world()).click(b.gameObject(), &why));
        EXPECT_EQ(why, "disabled");
        DrawList2D list;
        UiSystem::of(tw.world()).paint(list);
        ASSERT_EQ(list.items.size(), 2u) << "the button and its label are still drawn";
        if (way == 0) EXPECT_LT(list.items[0].color.a, 1.0f) << "tinted as disabled";
        b.setInteractable(true);
        b.setEnabled(true);
    }
    tw.tap({500, 500});
    EXPECT_EQ(label->text(), "after");
}

TEST_F(Pointer, TheUpGoesToThePressedObjectAndAClickNeedsAReleaseOverIt) {
    GameObject& a = box(*root, "a", {200, 200}, {100, 100});
    GameObject& b = box(*root, "b", {600, 200}, {100, 100});
    auto& la = a.addComponent<PointerLog>();
    auto& lb = b.addComponent<PointerLog>();

    tw.swipe({200, 200}, {600, 200}, 2);  // down on a, one move, released over b
    // The press ties the pointer to a: b gets nothing, not even the up, and without a release over
    // a there is no click.
    EXPECT_EQ(la.events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(lb.events.empty());

    la.events.clear();
    // The box a spans 150..250 both ways, so (220, 210) is still on it; the movement alone does
    // not cancel the click.
    tw.swipe({200, 200}, {220, 210}, 2);  // released over a: a click
    EXPECT_EQ(la.events, (std::vector<std::string>{"down", "drag", "drag", "up", "click"}));
}

TEST_F(Pointer, ASwipeOfTouchesReachesComponentsWithYGrowingUpwards) {
    GameObject& pad = box(*root, "pad", {540, 960}, {1080, 1920});
    auto& log = pad.addComponent<PointerLog>();
    struct TouchReader : Behaviour<TouchReader> {
        std::vector<Touch> seen;
        void update() override {
            for (int i = 0; i < Input::touchCount(); ++i) seen.push_back(Input::getTouch(i));
        }
    };
    auto& reader = pad.addComponent<TouchReader>();
    tw.step();

    tw.swipe({540, 500}, {540, 800}, 4);
    ASSERT_FALSE(reader.seen.empty());
    EXPECT_EQ(reader.seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(reader.seen.back().phase, TouchPhase::Ended);
    EXPECT_GT(reader.seen.back().position.y, reader.seen.front().position.y);
    float dy = 0;
    for (const PointerEvent& e : log.drags) {
        EXPECT_GE(e.delta.y, 0.0f);
        EXPECT_EQ(e.pressPosition, (Vec2{540, 500}));
        dy += e.delta.y;
    }
    EXPECT_NEAR(dy, 300.0f, 1e-3f) << "the drags add up to the swipe";
    EXPECT_EQ(std::vector<std::string>(log.events.end() - 2, log.events.end()),
              (std::vector<std::string>{"up", "click"}));
}

TEST_F(Pointer, TapsWorkWhileTimeStandsStillAndAHandlerAddedTwiceRunsTwice) {
    Button& b = button(*root, "b", {500, 500}, {200, 200});
    int runs = 0;
    std::function<void()> handler = [&] { ++runs; };
    b.onClick().addListener(handler);
    auto second = b.onClick().addListener(handler);
    Time::setTimeScale(0.0f);
    tw.tap({500, 500});
    // The scale is set through a static call, so it goes back to 1 as soon as the tap is done.
    Time::setTimeScale(1.0f);
    EXPECT_EQ(runs, 2);
    // Each registration has its own token: this removes one of the two, and the next tap adds 1 to
    // the 2.
    b.onClick().removeListener(second);
    tw.tap({500, 500});
    EXPECT_EQ(runs, 3);
}

TEST_F(Pointer, ATapOnALabelOrIconInsideAButtonClicksTheButton) {
    Button& b = button(*root, "b", {500, 500}, {300, 300});
    // The icon, centred at (400, 400) on screen, is hit first; having no handler of its own, it
    // leaves the press to the button above it in the hierarchy.
    box(b.gameObject(), "icon", {50, 50}, {60, 60});  // an image: a ray-cast target
    box(b.gameObject(), "label", {150, 250}, {300, 60}, false).addComponent<Text>().setText("Play");
    tw.tap({400, 400});
    tw.tap({500, 600});
    EXPECT_EQ(clicks["b"], 2);
}

TEST_F(Pointer, APressAndReleaseBetweenTwoFramesIsStillATap) {
    button(*root, "b", {500, 500}, {200, 200});
    // Both events wait in the input before the frame runs, so input that kept only the latest
    // touch state would lose the press.
    tw.world().input().touchBegan(0, {500, 500});
    tw.world().input().touchEnded(0, {500, 500});
    tw.step();
    EXPECT_EQ(clicks["b"], 1);
}

TEST_F(Pointer, ADragFromAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    GameObject& view = box(*root, "view", {540, 500}, {400, 400});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    GameObject& content = view.createChild("content");
    RectTransform& crt = content.addComponent<RectTransform>();
    crt.place({0.5f, 1}, {0, 0}, {400, 1200}, {0.5f, 1});  // top edges aligned: showing the top
    scroll.setContent(&crt);
    scroll.setHorizontal(false);
    // The content's top meets the view's at y 700 and its bottom lies at -500, so a centre 1100 up
    // from there is at y 600.
    Button& item = button(content, "item", {200, 1100}, {300, 100});
    auto& log = item.gameObject().addComponent<PointerLog>();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    // Item spans y 550..650 on screen; drag it up by 200 px.
    tw.swipe({540, 600}, {540, 800}, 4);
    EXPECT_EQ(clicks["item"], 0);
    EXPECT_EQ(log.events.front(), "down");
    // The item has to be told of the up although the scroll view takes the drag, and once only,
    // not again at the release.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "up"), 1);
    EXPECT_NEAR(crt.anchoredPosition().y, 200.0f, 1e-3f) << "the content followed the finger";
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 200.0f / 800.0f, 1e-5f);

    // The view ends at y 700 but has no mask, so the item at 800 can still be tapped.
    tw.tap({540, 800});  // the item moved up with the content
    EXPECT_EQ(clicks["item"], 1);
}

}  // namespace

TEST(PointerAcrossALoad, APressHeldOverASceneLoadReachesNothingInTheNewScene) {
    // Each load of scene 2 puts a button at the spot where the old scene's button was.
    TestWorld tw;
    int oldClicks = 0, newClicks = 0;
    PointerLog* newLog = nullptr;
    auto scene = [&](int* clicks, bool logged) {
        // clicks and logged are copied because the returned function outlives the call that made
        // it. newLog belongs to the test and is set anew by each load that asks for a log.
        return [&, clicks, logged](World& w) {
            GameObject& root = ui_test::canvas(w);
            GameObject& g = box(root, "button", {500, 500}, {300, 300});
            g.addComponent<Button>().onClick().addListener([clicks] { ++*clicks; });
            if (logged) newLog = &g.addComponent<PointerLog>();
        };
    };
    tw.world().registerScene(2, "new", scene(&newClicks, true));
    Input& in = tw.world().input();

    struct Case {
        const char* what;
        int framesHeldBeforeLoad;  // 0: the press begins in the frame whose end loads the scene
        bool movesAfterLoad;
    };
    for (const Case& c : {Case{"pressed in the loading frame", 0, false}, Case{"held, then loaded", 3, false},
                          Case{"dragged over the new scene", 2, true}}) {
        SCOPED_TRACE(c.what);
        tw.loadScene(scene(&oldClicks, false));
        in.touchBegan(0, {500, 500});
        // With 0 no frame runs here, so the touch begins in the very frame that ends with the
        // load.
        tw.step(c.framesHeldBeforeLoad);
        tw.world().loadScene(2);  // at the end of the next frame
        tw.step();
        ASSERT_NE(newLog, nullptr);
        if (c.movesAfterLoad) {
            in.touchMoved(0, {520, 540});
            tw.step();
        }
        // Released right over the new button: a press remembered by its place instead of its
        // object would click it.
        in.touchEnded(0, {500, 500});
        tw.step(2);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(newLog->events.empty()) << "first event: " << newLog->events.front();
        EXPECT_EQ(newClicks, 0);

        // The next press is the new scene's own.
        tw.tap({500, 500});
        EXPECT_EQ(newClicks, 1);
        newClicks = 0;
    }
    EXPECT_EQ(oldClicks, 0) << "the old scene's button was never released over";
}
