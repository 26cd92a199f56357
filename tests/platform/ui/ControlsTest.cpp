/*
 * Checks the controls that hold a value (slider, input field, scrollbar with scroll view) and what
 * filled images, masks and text add to the drawing. Listeners record what a control reports, so a
 * real change can be told from a repeated or silent one. Input comes either through the test
 * world's taps, swipes, keys and typed text, which take effect as frames run, or by direct calls
 * on the control. Drawing is checked through the list the UI system fills, where the order of
 * items is the paint order and y grows upwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::box;

namespace {

struct Controls : ::testing::Test {
    TestWorld tw;
    GameObject* root = nullptr;
    void SetUp() override {
        tw.loadScene([this](World& w) { root = &ui_test::canvas(w); });
    }
    DrawList2D paint() {
        DrawList2D list;
        UiSystem::of(tw.world()).paint(list);
        return list;
    }
    // Builds an input field with its text and its hint as children. Both are made without an
    // image, so neither adds a box to the drawing or catches the tap meant for the field. Their
    // centre (200, 50) counts from the field's bottom-left corner.
    InputField& field(const std::string& name, Vec2 centre) {
        GameObject& g = box(*root, name, centre, {400, 100});
        InputField& f = g.addComponent<InputField>();
        Text& shown = box(g, "text", {200, 50}, {400, 100}, false).addComponent<Text>();
        Text& hint = box(g, "hint", {200, 50}, {400, 100}, false).addComponent<Text>();
        hint.setText("Enter a name");
        f.setTextComponent(&shown);
        f.setPlaceholder(&hint);
        return f;
    }
};

TEST_F(Controls, SliderNotifiesOnlyWhenItsValueChanges) {
    Slider& s = box(*root, "s", {300, 100}, {400, 50}).addComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged().addListener([&](float v) { seen.push_back(v); });
    s.setRange(0, 255);
    s.setWholeNumbers(true);

    s.setValue(100.4f);  // 100
    s.setValue(100.2f);  // still 100: nobody hears of it
    s.setValue(300);     // clamped to 255
    s.setValue(255);
    s.setValueWithoutNotify(10);
    s.setMaxValue(5);  // the value 10 no longer fits: clamped, and that is a change
    EXPECT_EQ(seen, (std::vector<float>{100, 255, 5}));

    // Dragging along the track: the slider spans x 100..500.
    seen.clear();
    s.setMaxValue(255);
    tw.swipe({300, 100}, {500, 100}, 2);
    ASSERT_FALSE(seen.empty());
    // The press lands at (300 - 100) / 400 = 0.5 of the track, and 0.5 * 255 = 127.5 rounds up to
    // 128.
    EXPECT_EQ(seen.front(), 128) << "the middle of 0..255 in whole numbers";
    EXPECT_EQ(s.value(), 255);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
}

TEST_F(Controls, ControlsThatSetEachOtherDoNotLoop) {
    Slider& s = box(*root, "s", {300, 100}, {400, 50}).addComponent<Slider>();
    s.setRange(0, 255);
    s.setWholeNumbers(true);
    InputField& f = field("f", {300, 400});
    f.setContentType(InputField::ContentType::IntegerNumber);
    int sliderEvents = 0, fieldEvents = 0;
    s.onValueChanged().addListener([&](float v) {
        ++sliderEvents;
        f.setText(std::to_string(static_cast<int>(v)));
    });
    f.onValueChanged().addListener([&](const std::string& t) {
        ++fieldEvents;
        s.setValue(static_cast<float>(std::stoi(t)));
    });
    // The chain runs slider, field, slider: the last setValue(128) finds the value already there
    // and stops. That needs the slider to store its new value before it calls its listeners;
    // otherwise the inner call would see a change again and never end.
    s.setValue(128);
    EXPECT_EQ(f.text(), "128");
    EXPECT_EQ(sliderEvents, 1);
    EXPECT_EQ(fieldEvents, 1);
}

TEST_F(Controls, InputFieldTakesTypedTextWhileFocused) {
    InputField& f = field("name", {540, 960});
    std::vector<std::string> changes, ends;
    f.onValueChanged().addListener([&](const std::string& t) { changes.push_back(t); });
    f.onEndEdit().addListener([&](const std::string& t) { ends.push_back(t); });
    Graphic* hint = f.placeholder();
    EXPECT_TRUE(hint->enabled());

    tw.world().input().typeText("ignored");
    // The typed text is used up by this frame, not kept for later: the changes below begin with
    // "J".
    tw.step();
    EXPECT_EQ(f.text(), "") << "not focused";

    tw.tap({540, 960});
    ASSERT_TRUE(f.isFocused());
    EXPECT_TRUE(UiSystem::of(tw.world()).wantsTextInput());
    tw.world().input().typeText("Jo\xF0\x9F\x98\x80");  // "Jo" and U+1F600
    tw.step();
    EXPECT_EQ(changes, (std::vector<std::string>{"J", "Jo", "Jo\xF0\x9F\x98\x80"}));
    // J and o take one unit each, the emoji a surrogate pair: 1 + 1 + 2 = 4.
    EXPECT_EQ(f.length(), 4u) << "the emoji is two UTF-16 units";
    EXPECT_EQ(f.textComponent()->text(), f.text());
    EXPECT_FALSE(hint->enabled());

    tw.pressKey(Key::Backspace);
    EXPECT_EQ(f.text(), "Jo") << "backspace takes the whole character";
    tw.pressKey(Key::Return);
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Jo"}));

    tw.tap({540, 960});
    tw.tap({100, 100});  // a tap elsewhere ends the edit as well
    // Nothing was typed during this second focus, and the end is reported all the same.
    EXPECT_EQ(ends.size(), 2u);
    f.setText("Jo");
    // Three typed characters and one backspace made the four changes.
    EXPECT_EQ(changes.size(), 4u) << "setting the same text notifies nobody";
}

TEST_F(Controls, ReturnOrATypedLineBreakSubmitsWhileOtherEndsOfAnEditDoNot) {
    InputField& f = field("name", {540, 960});
    std::vector<std::string> submitted;
    int ends = 0;
    f.onSubmit().addListener([&](const std::string& t) { submitted.push_back(t); });
    f.onEndEdit().addListener([&](const std::string&) { ++ends; });
    struct Case {
        const char* what;
        std::function<void()> end;
        bool submits;
    };
    const Case cases[] = {
        {"Return", [&] { tw.pressKey(Key::Return); }, true},
        {"a line break typed",
         [&] {
             tw.world().input().typeText("\n");
             tw.step();
         },
         true},
        {"Escape", [&] { tw.pressKey(Key::Escape); }, false},
        {"a tap elsewhere",
         [&] {
             tw.tap({100, 100});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        submitted.clear();
        ends = 0;
        tw.tap({540, 960});
        ASSERT_TRUE(f.isFocused());
        f.setText("Ann");
        c.end();
        EXPECT_FALSE(f.isFocused());
        EXPECT_EQ(ends, 1) << "the edit ends once";
        // The line break itself is not part of the submitted text.
        EXPECT_EQ(submitted, c.submits ? std::vector<std::string>{"Ann"} : std::vector<std::string>{});
    }
    // The last case ended by a tap elsewhere, so the field has no focus and the list is empty at
    // this point.
    tw.pressKey(Key::Return);
    EXPECT_TRUE(submitted.empty()) << "Return without the focus submits nothing";
}

TEST_F(Controls, IntegerOnlyFieldTakesDigitsAndOneLeadingMinus) {
    InputField& f = field("n", {540, 960});
    f.setContentType(InputField::ContentType::IntegerNumber);
    f.activate();
    // A minus counts only as the first character: the letter, the second minus and the space drop
    // out.
    f.typeText("-12a3-4 5");
    EXPECT_EQ(f.text(), "-12345");
    f.setText("7-8x9");
    EXPECT_EQ(f.text(), "789");
    f.setText("--");
    // A lone minus is accepted, so a listener that parses the text with std::stoi would get an
    // exception from it.
    EXPECT_EQ(f.text(), "-");
}

TEST_F(Controls, CharacterLimitCountsUtf16Units) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // outside the Basic Multilingual Plane
    // A limit of 0 means no limit: the 40 characters of the last case all stay.
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    } cases[] = {
        {5, "abc" + emoji + "d", "abc" + emoji},  // 3 + 2 = 5 units, "d" is one too many
        {4, "abc" + emoji + "d", "abcd"},         // the emoji would make 5; the later "d" fits
        {3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},  // two bytes, one unit each
        {0, std::string(40, 'x'), std::string(40, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        InputField& f = field("f" + std::to_string(c.limit), {540, 960});
        f.setCharacterLimit(c.limit);
        f.activate();
        f.typeText(c.typed);
        EXPECT_EQ(f.text(), c.kept);
        // Emptied first, since setting the text the field already holds would do nothing.
        f.setTextWithoutNotify("");
        f.setText(c.typed);
        // Typing skips a character that does not fit and goes on, so limit 4 keeps the later "d".
        // Setting stops at the first one that does not fit: "abc" has 3 units, the emoji would
        // make 5, and the rest is dropped.
        EXPECT_EQ(f.text(), c.limit == 4 ? "abc" : c.kept) << "set from code: cut at the limit";
        // The fields all lie at the same spot; each lets go of the focus before the next one is
        // activated.
        f.deactivate();
    }
}

TEST_F(Controls, ScrollbarSetFromCodeMovesTheViewAndDragsMoveTheBar) {
    GameObject& view = box(*root, "view", {540, 500}, {400, 400});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    RectTransform& content = view.createChild("content").addComponent<RectTransform>();
    content.place({0.5f, 0}, {0, 0}, {400, 1200}, {0.5f, 0});  // bottom edges aligned: value 0
    scroll.setContent(&content);
    Scrollbar& bar = box(*root, "bar", {800, 500}, {40, 400}).addComponent<Scrollbar>();
    bar.setDirection(UiDirection::BottomToTop);
    scroll.setVerticalScrollbar(&bar);
    std::vector<Vec2> moves;
    scroll.onValueChanged().addListener([&](Vec2 p) { moves.push_back(p); });
    // The view shows 400 of 1200 units; the other 800 are the scrolling range used below.
    EXPECT_FLOAT_EQ(bar.size(), 400.0f / 1200.0f);

    bar.setValue(0.12f);
    // Compared without a tolerance: the bar has to keep the number it was given, not one worked
    // back from the content's position.
    EXPECT_EQ(bar.value(), 0.12f) << "read back as set";
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.12f, 1e-5f);
    EXPECT_NEAR(content.anchoredPosition().y, -0.12f * 800, 1e-3f);
    tw.step();
    EXPECT_EQ(bar.value(), 0.12f) << "the view's own sync leaves it alone";
    bar.setValue(0.12f);
    EXPECT_EQ(moves.size(), 1u);

    tw.swipe({540, 500}, {540, 100}, 4);  // content dragged down 400 px: towards the top end
    // The drag covers 400 of the 800 units: 0.12 + 0.5 = 0.62.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.62f, 1e-4f);
    EXPECT_NEAR(bar.value(), 0.62f, 1e-4f);
    // The content stands 496 units down its range of 800 and the finger asks for 700 more.
    tw.swipe({540, 700}, {540, 0}, 4);  // far past the end: held at it
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(bar.value(), 0.0f);
}

TEST_F(Controls, ImageFillIsCutInItsDirection) {
    Image& img = *box(*root, "bar", {200, 50}, {200, 100}).getComponent<Image>();
    // The box spans x 100..300 and y 0..100, so a quarter is 50 wide or 25 high. The direction
    // decides which edge it stays attached to: RightToLeft leaves x 250..300.
    struct Case {
        UiDirection dir;
        ScreenRect shown;
    } cases[] = {
        {UiDirection::LeftToRight, {100, 0, 50, 100}},
        {UiDirection::RightToLeft, {250, 0, 50, 100}},
        {UiDirection::BottomToTop, {100, 0, 200, 25}},
        {UiDirection::TopToBottom, {100, 75, 200, 25}},
    };
    img.setFillAmount(0.25f);
    for (const Case& c : cases) {
        img.setFillDirection(c.dir);
        DrawList2D list = paint();
        ASSERT_EQ(list.items.size(), 1u);
        const ScreenRect& r = list.items[0].rect;
        EXPECT_NEAR(r.x, c.shown.x, 1e-3f);
        EXPECT_NEAR(r.y, c.shown.y, 1e-3f);
        EXPECT_NEAR(r.width, c.shown.width, 1e-3f);
        EXPECT_NEAR(r.height, c.shown.height, 1e-3f);
    }
    img.setFillAmount(1.5f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    // A NaN fails both comparisons of a plain clamp and would come out unchanged, so it needs
    // handling of its own.
    img.setFillAmount(std::nanf(""));
    EXPECT_EQ(img.fillAmount(), 0.0f);
    EXPECT_TRUE(paint().items.empty()) << "an empty bar draws nothing";
}

TEST_F(Controls, PaintOrderFollowsSortOrderThenHierarchyAndMasksClip) {
    GameObject& top = ui_test::canvas(tw.world(), "top");
    // The overlay's canvas is filled before the panel and the label exist; only its sort order
    // puts it last.
    top.getComponent<Canvas>()->setSortOrder(1);
    box(top, "overlay", {540, 960}, {100, 100}).getComponent<Image>()->setColor(Color::red());
    GameObject& panel = box(*root, "panel", {540, 960}, {200, 200});
    panel.addComponent<RectMask>();
    box(panel, "inside", {100, 100}, {50, 50}).getComponent<Image>()->setColor(Color::green());
    box(panel, "halfOut", {200, 100}, {100, 50}).getComponent<Image>()->setColor(Color::blue());
    auto pic = std::make_shared<PixelImage>();
    pic->width = pic->height = 2;
    pic->rgba.assign(16, 255);
    box(panel, "picture", {100, 100}, {20, 20}, false).addComponent<RawImage>().setTexture(pic);
    Text& label = box(*root, "label", {540, 960}, {200, 80}, false).addComponent<Text>();
    label.setText("Two\nlines");
    label.setFontSize(50);
    label.setWrap(false);

    tw.world().setScreenSize(540, 960);
    DrawList2D list = paint();
    // In order: panel, inside, halfOut, picture, label, overlay. The canvases and the mask add no
    // item.
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.items[1].color, Color::green());
    // halfOut spans 590..690 canvas units; the panel ends at 640: cut at the mask, at half scale.
    EXPECT_NEAR(list.items[2].rect.x + list.items[2].rect.width, 320.0f, 1e-3f);
    EXPECT_EQ(list.items[3].kind, Draw2DItem::Kind::Image);
    EXPECT_EQ(list.items[3].image.get(), pic.get());
    EXPECT_EQ(list.items[4].kind, Draw2DItem::Kind::Text);
    EXPECT_EQ(list.items[4].text, "Two\nlines");
    // A 540 x 960 screen halves the canvas scale, and the font size of 50 with it.
    EXPECT_FLOAT_EQ(list.items[4].fontSize, 25.0f);
    EXPECT_FALSE(list.items[4].wrap);
    EXPECT_EQ(list.items[5].color, Color::red()) << "the higher sort order paints last";

    tw.world().setScreenSize(1080, 1920);
    // The label is painted over this point too (x 440..640), yet it takes no taps.
    EXPECT_EQ(UiSystem::of(tw.world()).raycastTargetAt({630, 960}), tw.find("halfOut"));
    EXPECT_EQ(UiSystem::of(tw.world()).raycastTargetAt({680, 960}), nullptr)
        << "the part of halfOut outside the mask takes no taps";
}

}  // namespace
