/*
 * Holds delayed calls ordered by due time and then by a running number, so calls due at the same
 * moment run in the order they were scheduled. An entry is either a named method on a component or
 * a callback with an optional owner.
 */
#include "platform/core/DelayedCalls.h"

#include <vector>

namespace engine {

void DelayedCalls::schedule(Component& target, std::string_view method, double due) {
    queue_.emplace(Key{due, nextSeq_++}, Call{Ref<Component>(&target), RefBase(), std::string(method), {}});
}

void DelayedCalls::scheduleCallback(const RefBase& owner, double due, std::function<void()> fn) {
    queue_.emplace(Key{due, nextSeq_++}, Call{Ref<Component>(), owner, {}, std::move(fn)});
}

void DelayedCalls::cancel(const Component& target, std::string_view method) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        // Callback entries carry no target, so they never match here.
        if (it->second.target.get() == &target && it->second.method == method)
            it = queue_.erase(it);
        else
            ++it;
    }
}

void DelayedCalls::cancelAll(const Component& target) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->second.target.get() == &target)
            it = queue_.erase(it);
        else
            ++it;
    }
}

bool DelayedCalls::pending(const Component& target, std::string_view method) const {
    for (const auto& [k, c] : queue_)
        if (c.target.get() == &target && c.method == method) return true;
    return false;
}

bool DelayedCalls::pending(const Component& target) const {
    for (const auto& [k, c] : queue_)
        if (c.target.get() == &target) return true;
    return false;
}

void DelayedCalls::runDue(double now) {
    // Calls scheduled while this batch runs wait for a later frame, even with no delay.
    const uint64_t seqLimit = nextSeq_;
    // Keys are collected first because the calls may add or cancel entries. With now at 2.0,
    // entries due at 1.0 and 2.0 are taken and one at 2.5 ends the scan.
    std::vector<Key> batch;
    for (const auto& [k, c] : queue_) {
        if (k.first > now) break;
        if (k.second < seqLimit) batch.push_back(k);
    }
    for (const Key& k : batch) {
        auto it = queue_.find(k);
        if (it == queue_.end()) continue;  // cancelled by an earlier call of this batch
        Call call = std::move(it->second);
        // Removed before it runs, so a method can schedule itself again and no longer counts as
        // pending.
        queue_.erase(it);
        if (call.fn) {
            // An owner index of 0 means no owner, and the callback runs regardless; otherwise it
            // is dropped once its owner no longer resolves.
            if (call.owner.index() == 0 || call.owner.entity()) call.fn();
            continue;
        }
        if (Component* c = call.target.get()) c->call(call.method);
    }
}

}  // namespace engine
