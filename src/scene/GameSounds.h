#pragma once
// The game's sound table: eleven music tracks, each a score under content/music/ played through
// FluidSynth and the General MIDI soundfont (or, without a soundfont, by our own synthesiser),
// and ten sound effects made by our synthesiser. A clip is made the first time it is asked for and
// shared from then on (clips never change once made). Music sits at one loudness and the effects
// a fixed step above it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Score.h"

namespace scene {

// LUFS on the broadcast standard: a track's integrated loudness, an effect's momentary maximum.
// An effect stands this far above the music, so a pick-up is heard over any track.
constexpr double kMusicLoudness = -18.5;
constexpr double kEffectLoudness = -14.5;

// The clip of the sound manager field of that name ("menuMusic", "coinPickup", ...); an empty
// clip for an unknown name.
std::shared_ptr<const engine::AudioClip> gameSound(std::string_view field);
// True for the eleven music tracks, which loop.
bool isMusicTrack(std::string_view field);
const std::vector<std::string>& musicTracks();
const std::vector<std::string>& soundEffects();
// The content file of a music track ("music/menu.score"); empty for any other name.
std::string musicScoreFile(std::string_view field);
// A score as a clip: a stream through FluidSynth when `soundfont` is a usable SoundFont file,
// else our synthesiser's rendering, with one log line for the process.
engine::AudioClip musicClip(const engine::Score& score, const std::string& soundfont);

}  // namespace scene
