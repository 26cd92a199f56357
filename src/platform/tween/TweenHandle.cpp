/*
 * Forwards settings and kills to a tween through a weak pointer, which live() locks and checks on
 * every call. An empty, expired or ended handle yields null there, so the setters change nothing
 * and still return the handle for chaining.
 */
#include "platform/tween/TweenHandle.h"

#include <cmath>

#include "platform/tween/TweenJob.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

std::shared_ptr<TweenJob> TweenHandle::live() const {
    auto j = job_.lock();
    return j && j->phase != TweenJob::Phase::Ended ? j : nullptr;
}

TweenHandle& TweenHandle::delay(float seconds) {
    // Once running, progress is counted from the end of the delay, so a change then would make the
    // value jump.
    if (auto j = live(); j && j->phase == TweenJob::Phase::Waiting)
        j->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::ease(Ease e) {
    if (auto j = live()) j->ease = e;
    return *this;
}

TweenHandle& TweenHandle::snapping(bool on) {
    if (auto j = live()) j->snap = on;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto j = live()) j->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::kill() {
    if (auto j = live(); j && j->system) j->system->kill(*j);
}

bool TweenHandle::active() const { return live() != nullptr; }

bool TweenHandle::running() const {
    auto j = live();
    return j && j->phase == TweenJob::Phase::Running;
}

}  // namespace engine
