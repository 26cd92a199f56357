/*
 * Turns a line of solution words into steps, from left to right. Each word is tried as a colour,
 * then as a wait, then as a hop with an optional count. A word that fits none is reported and
 * skipped, so the words after it still give their steps.
 */
#include "campaign/LevelSolution.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace levels {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr int kMaxRepeat = 99;
constexpr float kMaxWait = 60.0f;

}  // namespace

std::optional<GameColour> ColourOfName(std::string_view name) {
    const std::string n = lower(name);
    if (n == "turquoise") return GameColour::Tourquois;
    for (const GameColourRow& row : kGameColourTable)
        if (lower(row.name) == n) return row.colour;
    return std::nullopt;
}

std::vector<SolutionStep> ParseSolutionLine(std::string_view line, std::vector<std::string>& problems) {
    std::vector<SolutionStep> steps;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        // Blanks at the end of the line leave an empty word, which is no fault.
        if (end == i) break;
        const std::string_view word = line.substr(i, end - i);
        i = end;

        // Colours must come before hops: "red" and "blue" begin with the hop letters R and B and
        // would be reported as hops with a bad count. Only a whole name matches, so "R3" passes
        // on.
        if (auto colour = ColourOfName(word)) {
            steps.push_back({SolutionStep::Kind::Colour, *colour});
            continue;
        }
        // A bare "wait" is too short for this branch and ends as an unknown word below.
        if (word.size() > 4 && lower(word.substr(0, 4)) == "wait") {
            float s = 0;
            const std::string_view num = word.substr(4);
            auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), s);
            // The number must fill the rest of the word, so "wait1.5s" is refused. Writing !(s >
            // 0) also refuses NaN, which s <= 0 would let through.
            if (ec != std::errc() || p != num.data() + num.size() || !(s > 0) || s > kMaxWait) {
                problems.push_back("the wait '" + std::string(word) +
                                   "' is not a number of seconds above 0, at most 60");
                continue;
            }
            SolutionStep w;
            w.kind = SolutionStep::Kind::Wait;
            w.seconds = s;
            steps.push_back(w);
            continue;
        }
        const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        const Hop* hop = nullptr;
        static constexpr Hop kLeft = Hop::Left, kRight = Hop::Right, kForwards = Hop::Forwards,
                             kBackwards = Hop::Backwards;
        if (d == 'L') hop = &kLeft;
        if (d == 'R') hop = &kRight;
        if (d == 'F') hop = &kForwards;
        if (d == 'B') hop = &kBackwards;
        int count = 1;
        bool ok = hop != nullptr;
        // A letter alone keeps the count of 1. "R3" gives 3, while "R0", "R100" and "R3x" are
        // refused.
        if (ok && word.size() > 1) {
            const std::string_view num = word.substr(1);
            auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), count);
            ok = ec == std::errc() && p == num.data() + num.size() && count >= 1 && count <= kMaxRepeat;
        }
        if (!ok) {
            problems.push_back("the solution word '" + std::string(word) +
                               "' is no colour, no hop (L, R, F, B, with a count up to 99) and no wait");
            continue;
        }
        // A count is spread out into single hops: "R3" adds three equal steps, so a reader of the
        // steps needs no count.
        for (int k = 0; k < count; ++k) {
            SolutionStep h;
            h.kind = SolutionStep::Kind::Hop;
            h.hop = *hop;
            steps.push_back(h);
        }
    }
    return steps;
}

}  // namespace levels
