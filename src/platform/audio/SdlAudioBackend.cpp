/*
 * Opens an SDL playback device and lets its audio thread pull stereo float frames from the mixer.
 * open() starts the SDL audio subsystem, creates the backend, opens the device and unpauses it
 * last; the destructor undoes this in reverse. Without the SDL header, open() just logs and
 * returns null.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/core/Log.h"

#if __has_include(<SDL.h>)
#include <SDL.h>
#define CUBILOOM_HAVE_SDL_AUDIO 1
#endif

namespace engine {

#ifdef CUBILOOM_HAVE_SDL_AUDIO

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    // Created before the device because SDL needs its address as userdata. Moving the unique_ptr
    // later leaves that address unchanged.
    std::unique_ptr<SdlAudioBackend> self(new SdlAudioBackend(mixer));
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = self.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants, so the mixer always makes
    // 44100 Hz float stereo.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::warning(std::string("no sound device: ") + SDL_GetError());
        // device_ is still 0 here, so the destructor will not shut the subsystem down; it has to
        // be done by hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    self->device_ = dev;
    mixer.setOpensPlayers(true);  // music players start on the main thread, not in the callback
    // SDL opens devices paused, so the callback starts only after the setup above.
    SDL_PauseAudioDevice(dev, 0);
    Log::info(std::string("sound through SDL driver '") +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + "'");
    return self;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioBackend*>(user);
    // One frame is two floats, 8 bytes. Any bytes beyond the last whole frame are zeroed below.
    const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    self->mixer_.mix(reinterpret_cast<float*>(stream), frames);
    const size_t used = frames * 2 * sizeof(float);
    if (used < static_cast<size_t>(bytes)) SDL_memset(stream + used, 0, static_cast<size_t>(bytes) - used);
}

#else

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Mixer&) {
    Log::warning("no sound: built without SDL2");
    return nullptr;
}
SdlAudioBackend::~SdlAudioBackend() = default;
void SdlAudioBackend::callback(void*, uint8_t*, int) {}

#endif

}  // namespace engine
