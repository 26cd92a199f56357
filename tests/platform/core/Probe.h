/*
 * Logs engine callbacks as strings in one list, so tests can check which ran and in what order.
 * Probe puts its label before each entry, and count tallies exact matches. Nothing here empties
 * the list, so a test must clear it before relying on indexes or counts.
 */
#pragma once
// A component that records what the engine calls on it, for the core tests.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace core_test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public engine::Behaviour<Probe> {
public:
    std::string label = "p";
    int fired = 0;
    // Stays 0 until awake runs, which tells a woken instance from a template.
    int wokeValue = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;

    static const engine::MethodTable<Probe>& methods() {
        static const engine::MethodTable<Probe> t{{"Fire", &Probe::Fire}, {"Note", &Probe::Note}};
        return t;
    }
    void Fire() {
        ++fired;
        journal().push_back(label + ".Fire");
    }
    void Note() { journal().push_back(label + ".Note"); }

    void awake() override {
        wokeValue = 42;
        journal().push_back(label + ".awake");
    }
    void start() override { journal().push_back(label + ".start"); }
    void update() override { journal().push_back(label + ".update"); }
    void fixedUpdate() override { journal().push_back(label + ".fixed"); }
    void lateUpdate() override { journal().push_back(label + ".late"); }
    void onDestroy() override { journal().push_back(label + ".destroy"); }

    // Writes its entry before it waits, so the first tick comes ahead of the first delay. The loop
    // has no exit: it lasts until the coroutine is no longer resumed.
    engine::Routine Ticks(float every) {
        for (;;) {
            journal().push_back(label + ".tick");
            co_await engine::wait(every);
        }
    }
    engine::Routine Frames() {
        for (;;) {
            journal().push_back(label + ".frame");
            co_await engine::nextFrame();
        }
    }
};

inline int count(const std::string& entry) {
    int n = 0;
    // Compares whole strings, so "c1.destroy" does not also count "c11.destroy".
    for (auto& e : journal()) n += e == entry;
    return n;
}

}  // namespace core_test
