#pragma once
// The independent reader of the save-file format (tools/nrbf_read.py), for tests that check the
// game's files against a reader that shares no code with the game's own.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// A float's bits as the reader prints them ("0x3f800000").
inline std::string bitsOf(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", u);
    return text;
}

// What the reader prints for a file, or why it printed nothing (then `failure` is set).
inline nlohmann::json independentRead(const std::string& path, std::string& failure) {
    const std::string tool = std::string(CUBILOOM_TEST_DATA_DIR) + "/../../tools/nrbf_read.py";
    FILE* p = popen(("python3 " + tool + " --bits " + path + " 2>&1").c_str(), "r");
    if (!p) {
        failure = "python3 did not start";
        return {};
    }
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    if (pclose(p) != 0) {
        failure = out;
        return {};
    }
    return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace testing_support
