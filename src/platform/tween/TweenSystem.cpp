/*
 * Drives tweens from waiting to running to ended, one tweenStep() at a time. Each step settles the
 * shake layers, advances the running tweens, then the waiting ones, commits the layers and finally
 * sweeps out what has ended. Every ending goes through end(), which marks the job and drops it
 * from the target index but leaves it in the lists. Setters and completion actions may call back
 * in here mid-step, so the loops go by index and hold their own pointer to the job.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// Slack for sums of frame times that land a hair short of a delay or a duration.
constexpr double kTimeSlack = 1e-5;
}  // namespace

TweenSystem& TweenSystem::of(World& world) {
    if (auto* s = world.subsystem<TweenSystem>()) return *s;
    return world.addSubsystem<TweenSystem>();
}

TweenSystem::~TweenSystem() {
    // The world is going: no completion actions, no writes.
    for (auto& j : running_) j->system = nullptr;
    for (auto& j : waiting_)
        if (j) j->system = nullptr;
}

TweenHandle TweenSystem::add(std::shared_ptr<TweenJob> job) {
    // A null job, or one whose target is already gone, gets an empty handle and is never stored.
    if (!job || !job->target()) return {};
    job->system = this;
    job->heldThisStep = stepping_;
    byTarget_[job->targetKey()].push_back(job.get());
    waiting_.push_back(job);
    return TweenHandle(job);
}

void TweenSystem::end(TweenJob& job, TweenEnd why) {
    if (job.phase == TweenJob::Phase::Ended) return;
    // Marked before any callback runs, so a nested kill of the same tween returns at the top and
    // ended() runs only once. The completion action comes last, when the index no longer lists
    // this tween.
    job.phase = TweenJob::Phase::Ended;
    if (auto it = byTarget_.find(job.targetKey()); it != byTarget_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), &job), list.end());
        if (list.empty()) byTarget_.erase(it);
    }
    job.ended(why);
    if (why != TweenEnd::Completed) return;
    // Moved out first: the action may make tweens, kill this one's handle or drop the job.
    auto done = std::move(job.onComplete);
    job.onComplete = nullptr;
    if (done) done();
}

void TweenSystem::kill(TweenJob& job) { end(job, TweenEnd::Killed); }

int TweenSystem::kill(const Entity& target) { return endAll(target, TweenEnd::Killed); }

int TweenSystem::endAll(const Entity& target, TweenEnd why) {
    auto it = byTarget_.find(&target);
    if (it == byTarget_.end()) return 0;
    // A copy: ending a tween edits the index.
    std::vector<TweenJob*> jobs = it->second;
    int n = 0;
    for (TweenJob* j : jobs) {
        // The address may have been reused by a newer entity; the handle tells them apart.
        if (j->phase == TweenJob::Phase::Ended || !j->targets(target)) continue;
        end(*j, why);
        ++n;
    }
    return n;
}

bool TweenSystem::isTweening(const Entity& target) const {
    auto it = byTarget_.find(&target);
    if (it == byTarget_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](TweenJob* j) { return j->targets(target); });
}

size_t TweenSystem::activeCount() const {
    auto live = [](const auto& j) { return j && j->phase != TweenJob::Phase::Ended; };
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), live) +
                               std::count_if(waiting_.begin(), waiting_.end(), live));
}

std::shared_ptr<ShakeLayer> TweenSystem::shakeLayer(Entity& owner, uintptr_t channel, std::function<Vec3()> get,
                                                    std::function<void(Vec3)> set) {
    // The first caller's get and set stay with the layer; a later shake on the same channel shares
    // it and its own functions are dropped.
    for (auto& l : layers_)
        if (l->matches(owner, channel)) return l;
    layers_.push_back(std::make_shared<ShakeLayer>(owner, channel, std::move(get), std::move(set)));
    return layers_.back();
}

void TweenSystem::beginFrame() {
    for (auto& l : layers_) l->settle();
}

void TweenSystem::advance(const std::shared_ptr<TweenJob>& jp, double dt) {
    TweenJob& j = *jp;
    if (!j.target()) {
        end(j, TweenEnd::TargetGone);
        return;
    }
    // Elapsed time includes the delay, so time past its end is not lost: with a delay of 0.3 and
    // steps of 0.2, the second step starts the tween at t = 0.1.
    j.elapsed += dt;
    if (j.phase == TweenJob::Phase::Waiting) {
        if (j.elapsed + kTimeSlack < j.delay) return;
        j.phase = TweenJob::Phase::Running;
        running_.push_back(jp);
        j.begin();
        // The getter run by begin() is outside code and may kill this tween or destroy its target;
        // end() does nothing if it has already ended.
        if (j.phase == TweenJob::Phase::Ended || !j.target()) {
            end(j, TweenEnd::TargetGone);
            return;
        }
    }
    double t = j.elapsed - j.delay;
    // A zero duration counts as done here, so the division below is never reached with it. The
    // last update passes exactly 1, whatever the ease or the overshoot.
    bool done = j.duration <= 0 || t + kTimeSlack >= j.duration;
    j.apply(done ? 1.0f : applyEase(j.ease, static_cast<float>(std::clamp(t / j.duration, 0.0, 1.0))));
    if (done && j.phase != TweenJob::Phase::Ended) end(j, TweenEnd::Completed);
}

void TweenSystem::tweenStep(float dt) {
    // A zero, negative or non-finite step adds no time, yet tweens without a delay still start.
    double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    stepping_ = true;
    // Normally done at the start of the frame already; here for updates driven without frames.
    for (auto& l : layers_) l->settle();

    // Tweens that start in the second loop are appended to this list and have already been applied
    // there, so they are first advanced from here in the next step.
    const size_t running = running_.size();
    for (size_t i = 0; i < running && i < running_.size(); ++i) {
        auto j = running_[i];
        if (j->phase == TweenJob::Phase::Running) advance(j, step);
    }
    // The size is read afresh each time because actions can add tweens; those carry heldThisStep
    // and are passed over until the next step.
    for (size_t i = 0; i < waiting_.size(); ++i) {
        auto j = waiting_[i];
        if (!j || j->phase != TweenJob::Phase::Waiting || j->heldThisStep) continue;
        advance(j, step);
        // A started tween now lives in the running list. Emptying its slot keeps activeCount()
        // from counting it twice, and erasing is left to sweep() so that indices stay valid.
        if (j->phase != TweenJob::Phase::Waiting && i < waiting_.size() && waiting_[i] == j) waiting_[i].reset();
    }
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i]->commit();

    for (auto& j : waiting_)
        if (j) j->heldThisStep = false;
    stepping_ = false;
    sweep();
}

void TweenSystem::sweep() {
    auto gone = [](const std::shared_ptr<TweenJob>& j) { return !j || j->phase == TweenJob::Phase::Ended; };
    running_.erase(std::remove_if(running_.begin(), running_.end(), gone), running_.end());
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), gone), waiting_.end());
    // A layer goes once no shake uses it or its owner is gone.
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(),
                                 [](const auto& l) { return l->users() <= 0 || !l->ownerAlive(); }),
                  layers_.end());
}

void TweenSystem::componentDestroyed(Component& c) { endAll(c, TweenEnd::TargetGone); }
void TweenSystem::objectDestroyed(GameObject& g) { endAll(g, TweenEnd::TargetGone); }

void TweenSystem::sceneUnloaded() {
    for (size_t i = 0; i < running_.size(); ++i)
        if (auto j = running_[i]) end(*j, TweenEnd::TargetGone);
    for (size_t i = 0; i < waiting_.size(); ++i)
        if (auto j = waiting_[i]) end(*j, TweenEnd::TargetGone);
    // From inside a completion action the update loops are still walking the lists; they skip
    // ended tweens and sweep when done.
    if (stepping_) return;
    // Outside a step nothing is walking the lists, so they can be emptied at once.
    running_.clear();
    waiting_.clear();
    layers_.clear();
    byTarget_.clear();
}

}  // namespace engine
