#pragma once
// The stored keys that get a value on the very first run, in the order they are written: the
// first-run values of the key declarations (SettingKeys.h), in the order of `kFirstRunKeys`.
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Settings;
}

class FirstRunDefaults {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    static const std::vector<Entry>& table();
    // Writes the table when "FirstAppOpen" is 0 and reports whether it did.
    static bool writeIfFirstRun(engine::Settings& store);
};
