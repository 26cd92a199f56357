#pragma once
// What the tween makers return: sets up the tween just made and can stop it later. Each setter
// returns the handle, so calls chain:
//
//   Tween::moveLocalY(obj, 0.7f, 0.5f).delay(0.3f).onComplete([] { ... });
//
// A handle does not keep its tween alive: once the tween has ended (or its world has gone) every
// call is a no-op and active() is false.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace engine {

class TweenJob;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenJob> job) : job_(std::move(job)) {}

    // Start delay in game seconds; the start value is read when it ends. Only before the start.
    TweenHandle& delay(float seconds);
    TweenHandle& ease(Ease e);
    // Rounds the written values to whole units.
    TweenHandle& snapping(bool on = true);
    // Runs once when the tween reaches its end; not when it is killed or its target goes.
    TweenHandle& onComplete(std::function<void()> fn);

    // Stops the tween where it stands, without its completion action.
    void kill();
    bool active() const;   // waiting for its delay or running
    bool running() const;  // its delay is over and it has not ended

private:
    std::shared_ptr<TweenJob> live() const;
    std::weak_ptr<TweenJob> job_;
};

}  // namespace engine
