/*
 * Turns a coroutine into a handle-owning Routine whose promise records what it is waiting for. A
 * co_await on one of the wait types suspends, writes the wait kind and the earliest frame or time
 * into the promise, and returns control to whoever resumed it. The runner reads those fields to
 * decide when to resume, so nothing here schedules anything by itself.
 */
#pragma once
// Step routines: C++20 coroutines owned by a component and resumed once per frame, in start
// order, after the delayed calls.
//
//   engine::Routine FadeIn() {
//       while (volume < 1) { volume += 0.1f; co_await engine::wait(0.1f); }
//   }
//   ...
//   startRoutine(FadeIn());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, RealSeconds, Frame, Until };
        Wait wait = Wait::None;
        double resumeAt = 0;
        uint64_t resumeFrame = 0;
        std::function<bool()> until;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Suspended from the start, so the body runs nothing until the runner has taken the
        // handle.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame allocated, so done() can still be read; the handle's
        // owner must then destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // game code throws nothing
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Passes ownership of the frame to the caller; the emptied handle makes the destructor do
    // nothing.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
double routineGameTime();
double routineRealTime();
uint64_t routineFrame();
}  // namespace detail

// Waits `seconds` of game time (never less than to the next frame).
struct WaitSeconds {
    float seconds;
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = realTime ? Routine::promise_type::Wait::RealSeconds : Routine::promise_type::Wait::Seconds;
        p.resumeAt = (realTime ? detail::routineRealTime() : detail::routineGameTime()) + seconds;
        // At frame 10 and game time 5, wait(2) sets resumeAt 7 and resumeFrame 11; with wait(0)
        // the frame number alone holds it back.
        p.resumeFrame = detail::routineFrame() + 1;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Routine::promise_type::Wait::Frame;
        h.promise().resumeFrame = detail::routineFrame() + 1;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::promise_type::Wait::Until;
        // The promise keeps the condition for repeated polling. Its first test comes next frame,
        // even if it is already true.
        h.promise().until = std::move(condition);
        h.promise().resumeFrame = detail::routineFrame() + 1;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds{seconds, false}; }
inline WaitSeconds waitReal(float seconds) { return WaitSeconds{seconds, true}; }
inline NextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> c) { return WaitUntil{std::move(c)}; }

}  // namespace engine
