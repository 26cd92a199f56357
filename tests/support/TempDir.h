#pragma once
// A fresh folder under the system's temporary folder, unique to this call, so tests that run at
// the same time (or two checkouts on one machine) never share or delete each other's files.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

inline std::string uniqueTempDir(const std::string& stem) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return tmpl.substr(0, tmpl.size() - 7);
    return buf.data();
}

}  // namespace testing_support
