#pragma once
// The game's music tracks and sound effects, made by our synthesiser the first time they are
// asked for and shared from then on (clips never change once made).
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace scene {

// The clip of the sound manager field of that name ("menuMusic", "coinPickup", ...); an empty
// clip for an unknown name.
std::shared_ptr<const engine::AudioClip> gameSound(std::string_view field);
// True for the eleven music tracks, which loop.
bool isMusicTrack(std::string_view field);

}  // namespace scene
