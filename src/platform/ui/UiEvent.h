#pragma once
// A list of listeners that a control notifies. The same function added twice runs twice.
// A copied control (instantiate) starts with no listeners: code binds its handlers to the copy.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    Id addListener(Listener fn) {
        Id id = ++lastId_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void removeListener(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Listeners added while notifying wait for the next notification; removed ones are skipped.
    void invoke(Args... args) {
        const std::vector<std::pair<Id, Listener>> snapshot = listeners_;
        for (const auto& [id, fn] : snapshot) {
            if (!contains(id) || !fn) continue;
            fn(args...);
        }
    }

private:
    bool contains(Id id) const {
        for (const auto& l : listeners_)
            if (l.first == id) return true;
        return false;
    }
    std::vector<std::pair<Id, Listener>> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
