/*
 * Queues raw key, touch and text events and turns them into one stable state per snapshot. The
 * feeding calls only append to pending_ and pendingText_; snapshot() replays them in arrival order
 * into touches_, down_, held_ and text_. The static queries read that state from the current
 * world's Input, so an event stays invisible to them until the next snapshot().
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace engine {

static Input& current() { return World::current().input(); }

bool Input::getKeyDown(Key k) { return current().keyDownThisFrame(k); }
bool Input::getKey(Key k) { return current().keyHeld(k); }
int Input::touchCount() { return static_cast<int>(current().touches_.size()); }
// An index outside the list yields a default Touch instead of reading past the end.
Touch Input::getTouch(int i) {
    const auto& t = current().touches_;
    return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<size_t>(i)] : Touch{};
}
const std::string& Input::textTyped() { return current().text_; }

// The pointer is the front touch. New fingers are appended and removal keeps the order, so a
// second finger takes over only once the first has left the list.
static const Touch* primary() {
    const auto& t = current().touches();
    return t.empty() ? nullptr : &t.front();
}
bool Input::pointerDown() {
    const Touch* t = primary();
    return t && t->phase == TouchPhase::Began;
}
bool Input::pointerHeld() {
    const Touch* t = primary();
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled;
}
bool Input::pointerUp() {
    const Touch* t = primary();
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
}
Vec2 Input::pointerPosition() {
    const Touch* t = primary();
    return t ? t->position : Vec2{};
}

void Input::keyDown(Key k) { pending_.push_back({Event::KeyDown, k, 0, {}}); }
void Input::keyUp(Key k) { pending_.push_back({Event::KeyUp, k, 0, {}}); }
// Key::A is filler in touch events; snapshot() uses the key only for KeyDown and KeyUp.
void Input::touchBegan(int f, Vec2 p) { pending_.push_back({Event::Began, Key::A, f, p}); }
void Input::touchMoved(int f, Vec2 p) { pending_.push_back({Event::Moved, Key::A, f, p}); }
void Input::touchEnded(int f, Vec2 p) { pending_.push_back({Event::Ended, Key::A, f, p}); }
void Input::touchCancelled(int f) { pending_.push_back({Event::Cancelled, Key::A, f, {}}); }
void Input::typeText(const std::string& s) { pendingText_ += s; }

// Ended touches are dropped before the replay, so an end stays readable for one snapshot and a
// reused finger id then gets a fresh entry.
void Input::snapshot() {
    // Touches that ended last frame are gone; the others become stationary until they move.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; }),
        touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(down_), std::end(down_), false);
    auto find = [this](int f) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == f) return &t;
        return nullptr;
    };
    for (const Event& e : pending_) {
        int k = static_cast<int>(e.key);
        switch (e.kind) {
            case Event::KeyDown:
                // A repeated KeyDown on a held key is no new press. Down then up in one batch
                // leaves down_ true and held_ false.
                if (!held_[k]) down_[k] = true;
                held_[k] = true;
                break;
            case Event::KeyUp: held_[k] = false; break;
            case Event::Began:
                if (Touch* t = find(e.finger)) {
                    t->position = e.pos;
                    t->phase = TouchPhase::Began;
                } else {
                    touches_.push_back({e.finger, e.pos, {}, TouchPhase::Began});
                }
                break;
            case Event::Moved:
                if (Touch* t = find(e.finger)) {
                    // Several moves in one batch add up: from x 10 to 14 to 19 gives a delta of 4
                    // + 5 = 9.
                    t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                    t->position = e.pos;
                    // Began outlasts a move in the same batch, otherwise pointerDown() would miss
                    // the press.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Ended:
                if (Touch* t = find(e.finger)) {
                    t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                    t->position = e.pos;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case Event::Cancelled:
                if (Touch* t = find(e.finger)) t->phase = TouchPhase::Cancelled;
                break;
        }
    }
    pending_.clear();
    text_ = std::move(pendingText_);
    // A moved-from string has an unspecified value, so it is emptied explicitly to keep old text
    // from arriving twice.
    pendingText_.clear();
}

void Input::clear() {
    pending_.clear();
    pendingText_.clear();
    touches_.clear();
    text_.clear();
    std::fill(std::begin(down_), std::end(down_), false);
    // With held_ reset, the next KeyDown counts as a new press even if the key was never released.
    std::fill(std::begin(held_), std::end(held_), false);
}

}  // namespace engine
