#pragma once
// The game's stock sounds, made by the synthesiser on first use and shared after that.
// Effects: "click", "coin", "hop", "colour-switch", "cube-fill", "power-up", "fail", "win",
// "highscore", "countdown", "confetti", "rumble", "rumble-strong", "roar".
// Music (whole bars, made to loop): "menu-music", "game-music", "boss-music", "calm-music".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class SoundPresets {
public:
    static const std::vector<std::string>& names();
    // Null (and a log line) for an unknown name.
    static std::shared_ptr<const AudioClip> get(std::string_view name);
    // A new clip every call; an empty one for an unknown name.
    static AudioClip make(std::string_view name);
};

}  // namespace engine
