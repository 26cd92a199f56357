#pragma once
// Named method calls scheduled on game time. Due calls run once per frame in due order, ties in
// scheduling order; a call whose component is gone is dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class DelayedCalls {
public:
    void schedule(Component& target, std::string_view method, double due);
    // An engine-internal callback tied to the life of `owner`.
    void scheduleCallback(const RefBase& owner, double due, std::function<void()> fn);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool pending(const Component& target, std::string_view method) const;
    bool pending(const Component& target) const;
    void runDue(double now);
    void clear() { queue_.clear(); }
    size_t size() const { return queue_.size(); }

private:
    struct Call {
        Ref<Component> target;
        RefBase owner;
        std::string method;
        std::function<void()> fn;
    };
    using Key = std::pair<double, uint64_t>;
    std::map<Key, Call> queue_;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
