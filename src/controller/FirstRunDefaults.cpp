/*
 * Turns the first-run values of the key declarations into one list of typed entries, built once,
 * and writes that list to the settings store while "FirstAppOpen" still reads 0.
 */
#include "controller/FirstRunDefaults.h"

#include <type_traits>

#include "controller/SettingKeys.h"
#include "platform/storage/Settings.h"

const std::vector<FirstRunDefaults::Entry>& FirstRunDefaults::table() {
    static const std::vector<Entry> t = [] {
        std::vector<Entry> e;
        for (const AnyKey& key : kFirstRunKeys) {
            std::visit(
                [&e](const auto* k) {
                    using Key = std::remove_cvref_t<decltype(*k)>;
                    // A text default is copied into a std::string, the variant's text alternative.
                    // Other defaults go in unchanged, and their own type decides between int and
                    // float, which later selects the setter.
                    if constexpr (std::is_same_v<Key, TextKey>)
                        e.push_back({std::string(k->name), std::string(k->firstRun)});
                    else
                        e.push_back({std::string(k->name), k->firstRun});
                },
                key);
        }
        return e;
    }();
    return t;
}

bool FirstRunDefaults::writeIfFirstRun(engine::Settings& store) {
    if (store.getInt(keys::FirstAppOpen.name) != 0) return false;
    // One transaction: a crash in the middle leaves "FirstAppOpen" at 0 and the next run tries again.
    store.beginBatch();
    for (const Entry& e : table()) {
        if (const int* i = std::get_if<int>(&e.value)) {
            store.setInt(e.key, *i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            store.setFloat(e.key, *f);
        } else {
            // std::get cannot throw here, because int and float have both been ruled out above.
            store.setString(e.key, std::get<std::string>(e.value));
        }
    }
    store.endBatch();
    return true;
}
