/*
 * Takes over the coroutine frames handed to start and drives them through step, which tests an
 * entry's promise and resumes it when ready. Stopping just marks an entry dead; compact later
 * destroys the frame and drops the entry, because a routine may stop itself or its owner's
 * routines while its own code is on the stack.
 */
#include "platform/core/RoutineRunner.h"

#include <algorithm>

namespace engine {

RoutineId RoutineRunner::start(Component& owner, Routine&& r) {
    Routine::Handle h = r.release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(&owner), &owner, h});
    // Like a call, the routine runs at once up to its first wait.
    resume(entries_.size() - 1);
    return id;
}

void RoutineRunner::resume(size_t index) {
    // Resumes nest when a routine starts another: routine 3 starting 7 takes running_ from 3 to 7
    // and back to 3.
    RoutineId saved = running_;
    running_ = entries_[index].id;
    Routine::Handle h = entries_[index].handle;
    // Reset first, because the next co_await writes its wait kind during resume().
    h.promise().wait = Routine::promise_type::Wait::None;
    h.resume();
    running_ = saved;
    // The vector may have grown during the resume; look the entry up again.
    for (Entry& e : entries_) {
        if (e.handle != h) continue;
        if (h.done()) e.dead = true;
        break;
    }
}

void RoutineRunner::stop(RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id) e.dead = true;
}

void RoutineRunner::stopAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.ownerPtr == &owner) e.dead = true;
    if (running_ == 0) compact();
}

bool RoutineRunner::ready(const Entry& e, double gameTime, double realTime, uint64_t frame) const {
    auto& p = e.handle.promise();
    // Checked first, so a condition is not called in the frame that set it.
    if (frame < p.resumeFrame) return false;
    switch (p.wait) {
        case Routine::promise_type::Wait::Seconds: return gameTime >= p.resumeAt;
        case Routine::promise_type::Wait::RealSeconds: return realTime >= p.resumeAt;
        case Routine::promise_type::Wait::Until: return p.until && p.until();
        default: return true;
    }
}

void RoutineRunner::step(double gameTime, double realTime, uint64_t frame) {
    // Routines started during this pass lie past n; they have already run to their first wait.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        if (!e.owner) {
            e.dead = true;
            continue;
        }
        if (!ready(e, gameTime, realTime, frame)) continue;
        resume(i);
    }
    compact();
}

void RoutineRunner::compact() {
    auto it = std::remove_if(entries_.begin(), entries_.end(), [this](Entry& e) {
        // Destroying a coroutine that is not suspended is undefined, so the running one stays for
        // a later pass.
        if (!e.dead || e.id == running_) return false;
        e.handle.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

void RoutineRunner::clear() {
    for (Entry& e : entries_)
        if (e.id != running_) e.handle.destroy();
    entries_.clear();
}

size_t RoutineRunner::size() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.dead ? 0 : 1;
    return n;
}

}  // namespace engine
