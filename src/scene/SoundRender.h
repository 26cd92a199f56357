#pragma once
// `cubiloom --render-sounds DIR`: every clip of the sound table as a WAV file (FIELD.wav; music
// as its first pass, or its first `musicSeconds`), and mixes made by the game's own mixer:
//   mix-all-effects.wav       every effect started at once
//   mix-pickups-TRACK.wav     a coin, a colour cube and a power-up together, once a second from
//                             1 s on, over each level and boss track at full volume
//   change-restart.wav        the coin played, then played again from the start at kRestartAt
//   change-stop.wav           the first level track at full volume, stopped at kStopAt
// Each clip's length and its EBU R128 figures (integrated loudness, momentary maximum, true
// peak) go to standard output.
#include <optional>
#include <string>

namespace scene {

constexpr double kRestartAt = 0.05;  // seconds
constexpr double kStopAt = 2.0;
constexpr double kPickupsSeconds = 12.0;

// 0 when every file was written.
int renderSounds(const std::string& dir, std::optional<double> musicSeconds);

}  // namespace scene
