#pragma once
// One tween: its target, timing, ease, snapping and completion action. Each kind of tween
// derives from it and says how to read its start value (begin, called when the start delay
// ends) and how to write the value at a given eased progress (apply). The TweenSystem owns the
// jobs and decides when these run.
#include <functional>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {

class TweenSystem;

enum class TweenEnd {
    Completed,   // reached its end; the completion action runs
    Killed,      // stopped where it stands
    TargetGone,  // its target was destroyed; ends silently
};

class TweenJob {
public:
    enum class Phase { Waiting, Running, Ended };

    TweenJob(Entity& target, float duration);
    virtual ~TweenJob() = default;
    TweenJob(const TweenJob&) = delete;
    TweenJob& operator=(const TweenJob&) = delete;

    // Reads the start value; runs once, in the tween update in which the delay ends.
    virtual void begin() {}
    // Writes the value at `progress` (already eased; exactly 1 on the last update).
    virtual void apply(float progress) = 0;
    // Runs once when the tween ends, for whatever reason.
    virtual void ended(TweenEnd why) {}

    Entity* target() const { return target_.get(); }
    bool targets(const Entity& e) const { return target_.get() == &e; }
    // The target's address when the tween was made; an index key only, never dereferenced.
    const Entity* targetKey() const { return targetKey_; }

    Phase phase = Phase::Waiting;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;  // game seconds since the tween was made, its delay included
    Ease ease = kDefaultEase;
    bool snap = false;
    std::function<void()> onComplete;
    // Made during a tween update: it waits for the next one.
    bool heldThisStep = false;
    TweenSystem* system = nullptr;

private:
    Ref<Entity> target_;
    const Entity* targetKey_;
};

}  // namespace engine
