#pragma once
// A level's solution path as its file keeps it: the colour picks, hops and waits that win the
// level from its start, as a player would make them. Tests replay it through the game's own
// input; it changes nothing in play.
//
// Written as words separated by blanks, in one text or a list of texts (one line each):
//   red ... violet (also turquoise)   tap that colour's button
//   L R F B, optionally with a count  hop left (-x), right (+x), forwards (+z), backwards (-z):
//                                     "R3" is three hops right
//   wait1.5                           let 1.5 s pass before the next step
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/GameColours.h"

namespace levels {

enum class Hop { Left, Right, Forwards, Backwards };

struct SolutionStep {
    enum class Kind { Colour, Hop, Wait } kind = Kind::Hop;
    GameColour colour = GameColour::Red;
    Hop hop = Hop::Left;
    float seconds = 0;
    bool operator==(const SolutionStep&) const = default;
};

// The steps of one line of words; a word it does not know is one line in `problems`.
std::vector<SolutionStep> ParseSolutionLine(std::string_view line, std::vector<std::string>& problems);

// The colour of a colour's name in any case ("Red", "red"; "turquoise" too).
std::optional<GameColour> ColourOfName(std::string_view name);

}  // namespace levels
