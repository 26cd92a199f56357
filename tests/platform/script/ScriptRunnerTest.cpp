/*
 * Runs small text scripts against a scene built in memory and checks what they did to the game,
 * which lines they reported and how many frames they took. The Script fixture builds a canvas with
 * one object for each way a tap can succeed or fail, plus a Stage component that records what game
 * code saw. A test parses a script, then alternates the runner's beforeFrame with one world step
 * until the runner is finished, so commands act before the frame that feels them. The ScriptParse
 * tests need no such scene: they check which texts and files are refused, with which message, and
 * how escapes are decoded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Shows "Panel" 20 frames after it starts; remembers what the game saw.
struct Stage : Behaviour<Stage> {
    Ref<GameObject> panel;
    // Starts at -1 so that a start() that never ran can't be taken for one that read a stored
    // count.
    int coinsAtStart = -1;
    int frames = 0;
    std::vector<Touch> touches;
    // Holds one entry for each frame in which F1 was reported as newly pressed, so its size tells
    // for how many frames the press lasted.
    std::vector<uint64_t> f1Frames;
    void start() override { coinsAtStart = Settings::GetInt("Coins"); }
    // Panel is shown inside the 20th update, so a script can first see it in the beforeFrame that
    // follows that frame. Touches are copied every frame, which gives the tests the full sequence
    // of phases and not just the last state.
    void update() override {
        if (++frames == 20 && panel) panel->setActive(true);
        for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::getTouch(i));
        if (Input::getKeyDown(Key::F1)) f1Frames.push_back(Time::frameCount());
    }
};

struct Script : ::testing::Test {
    TestWorld tw;
    Stage* stage = nullptr;
    Text* score = nullptr;
    // Collects the runner's output in order and isn't emptied between scripts, so a test that runs
    // a second script clears it before it checks indexes again.
    std::vector<std::string> lines;
    ScriptRunner runner;

    // Everything is anchored at {0, 0} with its position as the centre, so the numbers here are
    // screen points with y growing upwards. Listeners write into scoreText, which lets a test tell
    // from one text whether a tap got through: "1" for the play button, "locked" for the disabled
    // one.
    void SetUp() override {
        tw.loadScene([this](World& w) {
            GameObject& canvas = w.createObject("Canvas");
            canvas.addComponent<Canvas>();
            auto button = [&](const char* name, Vec2 at) -> Button& {
                GameObject& g = canvas.createChild(name);
                g.addComponent<RectTransform>().place({0, 0}, at, {200, 100});
                g.addComponent<Image>();
                return g.addComponent<Button>();
            };
            GameObject& text = canvas.createChild("scoreText");
            text.addComponent<RectTransform>().place({0, 0}, {540, 1800}, {400, 100});
            score = &text.addComponent<Text>();
            score->setText("0");
            button("PlayButton", {540, 900}).onClick().addListener([this] { score->setText("1"); });
            Button& locked = button("LockedButton", {540, 700});
            locked.setInteractable(false);
            locked.onClick().addListener([this] { score->setText("locked"); });
            button("HiddenButton", {540, 500}).gameObject().setActive(false);
            button("UnboundButton", {540, 1100});  // its screen has not bound it yet
            GameObject& field = canvas.createChild("NameField");
            field.addComponent<RectTransform>().place({0, 0}, {540, 300}, {400, 100});
            field.addComponent<Image>();
            field.addComponent<InputField>().setCharacterLimit(18);
            // Panel starts inactive and is handed to Stage by reference, since it is Stage that
            // shows it later.
            GameObject& panel = canvas.createChild("Panel");
            panel.setActive(false);
            stage = &w.createObject("Stage").addComponent<Stage>();
            stage->panel = &panel;
        });
        runner.setOutput([this](const std::string& l) { lines.push_back(l); });
    }
    // Returns void because a failing ASSERT_TRUE leaves the function without a value. Loading
    // again on the same runner replaces the script, and its line numbers start at 1 again.
    void load(const std::string& text) {
        std::string error;
        ASSERT_TRUE(runner.parse(text, error)) << error;
    }
    // The main loop's shape: commands, then a frame, until the script ends.
    int run(int maxFrames = 10000) {
        // Counts only frames that were stepped: the last beforeFrame, which finds the script
        // finished, adds none. A script made only of commands that don't wait therefore gives 0.
        // The limit ends the loop for a script that never finishes.
        int frames = 0;
        while (frames < maxFrames) {
            runner.beforeFrame(tw.world());
            if (runner.finished()) break;
            tw.step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Script, ATapThatChangesATextIsConfirmedByExpectText) {
    load(
        "expect-text scoreText 0\n"
        "tap PlayButton\n"
        "expect-text scoreText 1\n");
    // The expectations take no frames of their own, so all three belong to the tap. The second
    // expect-text runs in the fourth beforeFrame, after the release has reached the button.
    EXPECT_EQ(run(), 3) << "a press, a frame held, a release";
    EXPECT_EQ(runner.exitCode(), 0);
    EXPECT_EQ(runner.expectations(), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"PASS expect-text scoreText \"0\"", "PASS expect-text scoreText \"1\"",
                                               "script finished: 2 expectations, 0 failures"}));
}

TEST_F(Script, TapsOnDisabledHiddenUnboundOrMissingObjectsFailAndChangeNothing) {
    load(
        "tap LockedButton\n"
        "tap HiddenButton\n"
        "tap UnboundButton\n"
        "tap scoreText\n"
        "tap Nowhere\n"
        "expect-text scoreText 0\n"
        "expect-text scoreText 2\n");
    run();
    EXPECT_EQ(score->text(), "0");
    // Five refused taps and one wrong text make 6. Taps count as failures but not as expectations,
    // which is why the summary line speaks of 2 expectations. A failure doesn't stop the script,
    // as the later lines still run.
    EXPECT_EQ(runner.failures(), 6);
    EXPECT_EQ(runner.exitCode(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "FAIL line 1: tap LockedButton: disabled",
                         "FAIL line 2: tap HiddenButton: hidden",
                         "FAIL line 3: tap UnboundButton: not bound (no control on it would act on the tap)",
                         "FAIL line 4: tap scoreText: not bound (no control on it would act on the tap)",
                         "FAIL line 5: tap Nowhere: no such object",
                         "PASS expect-text scoreText \"0\"",
                         "FAIL line 7: expect-text scoreText \"2\": got \"0\"",
                         "script finished: 2 expectations, 6 failures",
                     }));
}

TEST_F(Script, TapsAndDragsGoThroughTheInputLayerAsTheMouseWould) {
    // The play button spans 440..640 x 850..950 on the 1080 x 1920 screen.
    load("tap PlayButton\ndrag 0 0 1080 960\n");
    // The tap takes 3 frames and the drag 5: one for the press, three moves and one for the
    // release.
    EXPECT_EQ(run(), 3 + 5);
    EXPECT_EQ(score->text(), "1");
    std::vector<std::pair<TouchPhase, Vec2>> seen;
    for (const Touch& t : stage->touches) seen.emplace_back(t.phase, t.position);
    // A script point (x, y) becomes (x, 1920 - y) on the screen, so the drag runs from (0, 1920)
    // to (1080, 960). It is cut into four equal parts of 270 across and 240 down, which gives x =
    // 0, 270, 540, 810, 1080.
    const std::vector<std::pair<TouchPhase, Vec2>> want = {
        {TouchPhase::Began, {540, 900}},  {TouchPhase::Stationary, {540, 900}}, {TouchPhase::Ended, {540, 900}},
        {TouchPhase::Began, {0, 1920}},   {TouchPhase::Moved, {270, 1680}},     {TouchPhase::Moved, {540, 1440}},
        {TouchPhase::Moved, {810, 1200}}, {TouchPhase::Ended, {1080, 960}},
    };
    EXPECT_EQ(seen, want) << "canvas points have their origin top left; the screen's y grows upwards";

    // A finger at the centre of a covered button presses what covers it.
    GameObject& cover = tw.find("Canvas")->createChild("Cover");
    // The cover is smaller than the button (100 x 50 against 200 x 100) but shares its centre.
    // Parts of the button stay free, yet the tap is refused because only the centre point counts.
    cover.addComponent<RectTransform>().place({0, 0}, {540, 900}, {100, 50});
    cover.addComponent<Image>();
    lines.clear();
    load("tap PlayButton\n");
    run();
    EXPECT_EQ(lines.front(), "FAIL line 1: tap PlayButton: covered by 'Cover' at its centre");
}

TEST_F(Script, SettingsWrittenBeforeTheFirstWaitAreThereAtTheFirstFrame) {
    load(
        "set-int Coins 5\n"
        "set-float Volume 0.25\n"
        "set-string PlayerName \"Ann \\\"A\\\"\\n\"\n"
        "frames 1\n"
        "expect-int Coins 5\n"
        "expect-float Volume 0.25\n"
        "expect-string PlayerName \"Ann \\\"A\\\"\\n\"\n"
        "expect-int Coins 6\n");
    // The set commands run in the first beforeFrame, up to "frames 1", and Stage::start runs in
    // the step after it. That order is what lets a script prepare settings the game reads on
    // start.
    run();
    EXPECT_EQ(stage->coinsAtStart, 5);
    EXPECT_EQ(tw.settings().getString("PlayerName"), "Ann \"A\"\n");
    EXPECT_EQ(runner.failures(), 1);
    // Index 3 follows the three passing expectations, since the set commands write no line when
    // they succeed. The number in the message is the line in the script, 8, not the position in
    // the output.
    EXPECT_EQ(lines[3], "FAIL line 8: expect-int Coins 6: got 5");
}

TEST_F(Script, WaitsCountFramesAndWaitActiveGivesUpAfterItsTime) {
    load("wait 0.5\nquit\nframes 99\n");
    EXPECT_EQ(run(), 30) << "0.5 s are 30 frames; quit ends the run";
    lines.clear();

    // A second runner works on the same world, where Panel has been active since frame 20. Its
    // first wait is thus met at once and costs no frames, so the count below belongs to the last
    // wait alone.
    ScriptRunner second;
    second.setOutput([this](const std::string& l) { lines.push_back(l); });
    std::string error;
    ASSERT_TRUE(
        second.parse("wait-active Panel true 2\n"
                     "expect-active Panel true\n"
                     "wait-active Panel false 0.1\n",
                     error));
    int frames = 0;
    for (; frames < 1000; ++frames) {
        second.beforeFrame(tw.world());
        if (second.finished()) break;
        tw.step();
    }
    // The panel shows in the 20th frame of the stage; the first wait already used 30 frames.
    EXPECT_EQ(frames, 6) << "0.1 s of waiting in vain";
    // Only a wait that gives up counts and writes a line; the one that succeeded left none, so the
    // expectation is the first line.
    EXPECT_EQ(second.failures(), 1);
    EXPECT_EQ(lines[0], "PASS expect-active Panel true");
    EXPECT_EQ(lines[1], "FAIL line 3: wait-active Panel false: still true after 0.1 s");
}

TEST_F(Script, WaitActiveReturnsAsSoonAsTheObjectShows) {
    load("wait-active Panel true 5\nexpect-active Panel true\n");
    // Panel is shown during the 20th step and the 21st beforeFrame sees it, well before the 300
    // frames that 5 seconds would allow.
    EXPECT_EQ(run(), 20);
    EXPECT_EQ(runner.exitCode(), 0);
}

TEST_F(Script, TypeKeyAndSwipeActAsThePlayerWould) {
    // The doubled backslashes leave the escapes for the runner to decode, while the plain \n ends
    // each script line. The same text is typed without quotes and expected with them, so both
    // forms must decode alike.
    load(
        "type NameField Zoë\\t\\U0001F600\n"
        "expect-text NameField \"Zoë\\t\\U0001F600\"\n"
        "key F1\n"
        "swipe up\n"
        "frames 1\n");
    run();
    EXPECT_EQ(runner.exitCode(), 0);
    ASSERT_EQ(stage->f1Frames.size(), 1u) << "the key is down for exactly one frame";
    ASSERT_GE(stage->touches.size(), 2u);
    EXPECT_EQ(stage->touches.front().phase, TouchPhase::Began);
    EXPECT_EQ(stage->touches.back().phase, TouchPhase::Ended);
    EXPECT_EQ(stage->touches.front().position, (Vec2{540, 960}));
    // The swipe starts at the middle of the screen and ends 270 higher. The end is compared with a
    // tolerance because it is a computed float.
    EXPECT_NEAR(stage->touches.back().position.y - stage->touches.front().position.y, 270.0f, 1e-3f)
        << "up is towards larger y";
}

TEST_F(Script, ScreenshotsGoThroughTheHandlerAndFailWithoutOne) {
    load("screenshot out/shot 1.png\n");
    run();
    EXPECT_EQ(runner.exitCode(), 1) << "no handler in this run";
    std::vector<std::string> saved;
    // The handler gets the rest of the line as the file name, spaces included, and its return
    // value decides whether the command passed.
    runner.setScreenshotHandler([&](const std::string& f) {
        saved.push_back(f);
        return f != "bad.png";
    });
    lines.clear();
    load("screenshot out/shot 1.png\nscreenshot bad.png\n");
    run();
    EXPECT_EQ(saved, (std::vector<std::string>{"out/shot 1.png", "bad.png"}));
    // The failure of the first run isn't carried over: loading a new script starts the count
    // afresh, so only bad.png is counted.
    EXPECT_EQ(runner.failures(), 1);
}

TEST(ScriptParse, BadLinesAreRefusedWithTheirLineNumber) {
    // Several entries fail on range and not on form: 99999999999 is beyond a 32-bit int, 1e39 is
    // beyond the largest float (about 3.4e38), and 1081 is one past the canvas width of 1080.
    const char* bad[] = {
        "tap",
        "wait -1",
        "wait 1e300",
        "frames x",
        "key F9",
        "swipe sideways",
        "expect-active Panel maybe",
        "set-int K 3.5",
        "set-int K 99999999999",
        "expect-float K nan",
        "set-float K 1e39",
        "set-string K \"unterminated",
        "set-string K \"a\" b",
        "set-string K a\\q",
        "expect-text T \\u12",
        "tap A B",
        "drag 1 2 3",
        "drag 1 2 3 x",
        "drag 0 0 1081 5",
        "drag 0 -1 10 10",
        "drag 1 2 3 4 5",
        "bogus",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        ScriptRunner r;
        std::string error;
        // The comment, the blank line and quit come first, so the bad line is number 4 only if
        // skipped lines are counted too. It stands after quit, which shows that parsing checks the
        // whole script and not just the part that would run.
        EXPECT_FALSE(r.parse(std::string("# a comment\n\nquit\n") + line + "\n", error));
        EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
    }
    ScriptRunner r;
    std::string error;
    EXPECT_FALSE(r.load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(ScriptParse, TextsTakeCEscapesQuotedOrNot) {
    struct Case {
        const char* raw;
        const char* text;
    } cases[] = {
        {"plain words  ", "plain words  "},
        {"\"  padded \"", "  padded "},
        {"\"\"", ""},
        {"a\\nb\\t\\\\", "a\nb\t\\"},
        {"\\x41\\u00e9\\U0001F600", "A\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        std::string out, error;
        EXPECT_TRUE(ScriptRunner::decodeText(c.raw, out, error)) << c.raw << ": " << error;
        EXPECT_EQ(out, c.text) << c.raw;
    }
}

TEST(ScriptParse, APathThatIsNoReadableFileIsRefused) {
    TestWorld tw;
    const std::string folder = tw.dataDir() + "/scripts";
    std::filesystem::create_directories(folder);
    struct Case {
        std::string path;
        std::string error;
    };
    // /dev/null exists and can be opened, but it is refused like the folder because it isn't a
    // regular file. Only a missing path gets the system's own error text.
    const Case cases[] = {
        {folder, folder + " is not a file"},
        {"/dev/null", "/dev/null is not a file"},
        {folder + "/missing.txt", "cannot read " + folder + "/missing.txt: No such file or directory"},
    };
    for (const Case& c : cases) {
        ScriptRunner r;
        std::string error;
        EXPECT_FALSE(r.load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptParse, LoadsAFileWithWindowsLineEnds) {
    TestWorld tw;
    std::string path = tw.dataDir() + "/s.txt";
    // Binary mode writes the \r\n pairs exactly as given.
    std::ofstream(path, std::ios::binary) << "set-int A 1\r\nexpect-int A 1\r\n";
    ScriptRunner r;
    std::vector<std::string> out;
    r.setOutput([&](const std::string& l) { out.push_back(l); });
    std::string error;
    ASSERT_TRUE(r.load(path, error)) << error;
    // One call is enough, without a world step, because neither command waits for a frame.
    r.beforeFrame(tw.world());
    EXPECT_TRUE(r.finished());
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_EQ(out.front(), "PASS expect-int A 1");
}

}  // namespace
