#pragma once
// Runs an automation script against the world, one command per line, from the main loop:
//
//   ScriptRunner script;
//   if (!script.load(path, error)) ...;              // a bad script is refused as a whole
//   while (!script.finished()) { script.beforeFrame(world); if (script.finished()) break;
//                                world.runFrame(1 / 60.f); }
//   return script.exitCode();
//
// Commands (blank lines and lines starting with '#' are skipped):
//   set-int KEY N | set-float KEY X | set-string KEY TEXT        write the settings store
//   tap NAME                       press the pointer at the named control's centre, hold it a frame,
//                                  release it (3 frames; fails if missing, hidden, disabled, covered
//                                  or not bound: a button without a listener, or no control at all)
//   type NAME TEXT                 focus the named input field and type TEXT into it
//   key K                          a key goes down for one frame (A..Z, 0..9, F1..F8, Escape, Return, ...)
//   swipe left|right|up|down       a one-finger swipe across the screen centre (5 frames)
//   drag X1 Y1 X2 Y2               a one-finger swipe between two canvas points (1080 x 1920, origin
//                                  top left, as the window shows them; 5 frames)
//   wait SECONDS | frames N        let SECONDS x 60 (or N) frames of 1/60 s pass
//   wait-active NAME true|false MAXSECONDS   run until the object's shown state is as given
//   expect-text NAME TEXT | expect-active NAME true|false
//   expect-int KEY N | expect-float KEY X | expect-string KEY TEXT
//   screenshot FILE | quit
// TEXT is the rest of the line, or a "quoted" text; both take C escapes (\n, \t, \\, \", \xHH,
// \uXXXX, \UXXXXXXXX). Commands before the first wait act before the first frame. Each
// expectation prints one line; any failure makes the exit code 1.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace engine {

class World;
class GameObject;

class ScriptRunner {
public:
    using ScreenshotFn = std::function<bool(const std::string& file)>;
    using OutputFn = std::function<void(const std::string& line)>;

    static constexpr int kFramesPerSecond = 60;
    static constexpr int kSwipeMoves = 4;
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    ScriptRunner();

    // Reads and checks the whole script (a readable regular file); on failure `error` names the
    // line.
    bool load(const std::string& path, std::string& error);
    bool parse(std::string_view text, std::string& error);

    // Saves the last frame; false when it could not. Without one, `screenshot` fails.
    void setScreenshotHandler(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    // Where result lines go (standard output unless set).
    void setOutput(OutputFn fn) { out_ = std::move(fn); }

    // Runs commands until one needs frames to pass; call once before each frame.
    void beforeFrame(World& world);
    bool finished() const { return finished_; }
    int exitCode() const { return failures_ > 0 ? 1 : 0; }
    int failures() const { return failures_; }
    int expectations() const { return expectations_; }

    // Text decoding used for TEXT arguments (exposed for tests).
    static bool decodeText(std::string_view raw, std::string& out, std::string& error);

private:
    enum class Op {
        SetInt,
        SetFloat,
        SetString,
        Tap,
        Type,
        PressKey,
        Swipe,
        Drag,
        Wait,
        WaitActive,
        ExpectText,
        ExpectActive,
        ExpectInt,
        ExpectFloat,
        ExpectString,
        Screenshot,
        Quit
    };
    struct Command {
        Op op;
        int line = 0;
        std::string name;  // object name, settings key or file
        std::string text;
        long long integer = 0;  // int values and frame counts
        double real = 0;
        bool flag = false;
        Key key = Key::A;
        Vec2 direction;
        Vec2 from, to;  // drag, in canvas points
    };
    // One frame of a pointer gesture: what the finger does before that frame.
    struct PointerStep {
        enum Kind { Press, Hold, Move, Release } kind;
        Vec2 position;
    };

    bool parseLine(std::string_view line, int number, std::string& error);
    void run(const Command& c, World& world);
    void pass(const Command& c, const std::string& what);
    void fail(const Command& c, const std::string& what);
    void finish();
    static GameObject* findObject(World& world, std::string_view name);
    // Where a finger taps the object: its centre on the screen, when the press there reaches it.
    static bool tapPoint(World& world, GameObject& g, Vec2& at, std::string& why);

    std::vector<Command> commands_;
    size_t next_ = 0;
    long long framesLeft_ = 0;
    // wait-active in progress
    const Command* waiting_ = nullptr;
    long long waitFramesLeft_ = 0;
    // tap, swipe or drag in progress
    std::vector<PointerStep> gesture_;
    size_t gestureStep_ = 0;
    void startSwipe(Vec2 from, Vec2 to);

    bool finished_ = false;
    int failures_ = 0;
    int expectations_ = 0;
    ScreenshotFn screenshot_;
    OutputFn out_;
};

}  // namespace engine
