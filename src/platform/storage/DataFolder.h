#pragma once
// The persistent data folder: $XDG_DATA_HOME/cubiloom, else ~/.local/share/cubiloom; the app's
// --data-dir and the test driver override it.
#include <string>

namespace engine {

class DataFolder {
public:
    static const std::string& path();
    static void setPath(const std::string& p);
    // The folder from the environment, created if missing.
    static std::string defaultPath();
    // A file inside the folder; `name` may start with '/' ("/editorSlot01.qov"). Names that would
    // leave the folder are refused with an empty result.
    static std::string file(const std::string& name);
};

}  // namespace engine
