/*
 * Renders the game's effects, music excerpts and a few test mixes to WAV files and prints the
 * loudness of each. Effects and tracks are written straight from their clips, while the mixes go
 * through a private mixer that is stepped block by block, with no waiting on real time. A mix is
 * driven by starting or stopping sounds, advancing to a point in time, and taking the finished
 * clip last. A failed write does not end the run but shows in the return value.
 */
#include "scene/SoundRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Wav.h"
#include "scene/GameSounds.h"

namespace scene {

namespace {

using engine::AudioClip;
using engine::Mixer;

constexpr size_t kBlock = AudioClip::kSampleRate / 100;  // 10 ms: the mixes change on these

// Rounds to the nearest frame, so a product of 2879.9999 gives 2880 and not 2879. Seconds must not
// be negative, as the result is unsigned.
size_t framesOf(double seconds) { return static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate)); }

// The first `frames` frames of a clip as it plays: a stream through a player of its own, looping.
AudioClip excerpt(const AudioClip& clip, size_t frames) {
    // A clip held in memory is cut, not looped: if it is shorter than `frames`, the excerpt is
    // just as short.
    if (!clip.stream()) {
        std::vector<float> s = clip.samples();
        s.resize(std::min(s.size(), frames * static_cast<size_t>(clip.channels())));
        return AudioClip(clip.name(), clip.channels(), std::move(s));
    }
    std::vector<float> s(frames * 2);
    auto player = clip.stream()->open();
    // Samples are interleaved stereo, hence the offset of at * 2. For 10000 frames the chunks are
    // 4096, 4096 and 1808.
    for (size_t at = 0; at < frames; at += 4096) player->render(s.data() + at * 2, std::min<size_t>(4096, frames - at));
    return AudioClip(clip.name(), 2, std::move(s));
}

// The game's mixer run offline: sounds start and stop between 10 ms blocks.
class MixRun {
public:
    void start(uint64_t id, std::shared_ptr<const AudioClip> clip, bool loop) {
        // An id holds one request at a time, so starting it again replaces the old one. The new
        // serial tells the two apart even when id and clip are the same.
        std::erase_if(requests_, [&](const Mixer::Request& r) { return r.id == id; });
        requests_.push_back(Mixer::Request{id, ++serial_, std::move(clip), 1.0f, loop});
    }
    void stop(uint64_t id) {
        std::erase_if(requests_, [&](const Mixer::Request& r) { return r.id == id; });
    }
    // Mixes on to `seconds` from the start.
    void until(double seconds) {
        // The time is absolute, not a duration; one already reached mixes nothing. Going from 0 to
        // 0.025 s takes blocks of 10, 10 and 5 ms.
        const size_t end = framesOf(seconds);
        std::vector<Mixer::Report> reports;
        while (frames_ < end) {
            mixer_.sync(requests_, reports);
            // Report i belongs to request i. Walking from the back keeps the lower indices valid:
            // if 1 and 3 have ended, 3 is erased first and 1 still points at the right request.
            for (size_t i = reports.size(); i-- > 0;)
                if (reports[i].ended) requests_.erase(requests_.begin() + static_cast<long>(i));
            const size_t n = std::min(kBlock, end - frames_);
            out_.resize((frames_ + n) * 2);
            mixer_.mix(out_.data() + frames_ * 2, n);
            frames_ += n;
        }
    }
    bool idle() const { return requests_.empty(); }
    double seconds() const { return static_cast<double>(frames_) / AudioClip::kSampleRate; }
    // Moves the samples out, so this must be the last call on a run.
    AudioClip clip(std::string name) { return AudioClip(std::move(name), 2, std::move(out_)); }

private:
    Mixer mixer_;
    std::vector<Mixer::Request> requests_;
    uint64_t serial_ = 0;
    size_t frames_ = 0;
    std::vector<float> out_;
};

}  // namespace

int renderSounds(const std::string& dir, std::optional<double> musicSeconds) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cubiloom: cannot make '%s': %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    // The length printed is the one passed in: for music it is the whole track's, which the
    // excerpt may not match, and the mixes pass 0. The levels are measured on the clip in memory,
    // even if writing it failed.
    auto save = [&](const AudioClip& clip, const std::string& file, engine::Wav::Encoding enc, double passSeconds) {
        const std::string path = dir + "/" + file + ".wav";
        if (!engine::Wav::save(clip, path, enc)) {
            std::fprintf(stderr, "cubiloom: cannot write %s\n", path.c_str());
            ok = false;
        }
        std::printf("%-32s %7.2f s  integrated %6.1f LUFS  momentary max %6.1f LUFS  true peak %6.1f dBTP\n",
                    file.c_str(), passSeconds, engine::Loudness::integrated(clip), engine::Loudness::momentaryMax(clip),
                    engine::Loudness::truePeak(clip));
    };

    for (const std::string& name : soundEffects()) {
        auto clip = gameSound(name);
        save(*clip, name, engine::Wav::Encoding::Float32, clip->length());
    }

    // Music: each track's excerpt made on a thread of its own, a few at a time.
    const std::vector<std::string>& tracks = musicTracks();
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& name : tracks) clips.push_back(gameSound(name));
    // Sized before the threads start, so each writes its own element without a lock and the vector
    // never reallocates under them.
    std::vector<AudioClip> excerpts(tracks.size());
    // The core count may be reported as 0, which still gives one worker; 6 cores give 3, and 8 or
    // more give 4.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    for (size_t first = 0; first < tracks.size(); first += workers) {
        std::vector<std::thread> running;
        for (size_t i = first; i < std::min(tracks.size(), first + workers); ++i)
            running.emplace_back([&, i] {
                excerpts[i] = excerpt(*clips[i], musicSeconds ? framesOf(*musicSeconds) : clips[i]->frameCount());
            });
        for (std::thread& t : running) t.join();
    }
    for (size_t i = 0; i < tracks.size(); ++i)
        save(excerpts[i], tracks[i], engine::Wav::Encoding::Pcm16, clips[i]->length());

    {
        MixRun all;
        // Distinct ids keep the effects from replacing one another, so they all begin in the same
        // first block.
        uint64_t id = 100;
        for (const std::string& name : soundEffects()) all.start(id++, gameSound(name), false);
        while (!all.idle()) all.until(all.seconds() + 0.1);
        // Adds 0.1 s after the last request is gone, so the file does not end right on it.
        all.until(all.seconds() + 0.1);
        save(all.clip("mix-all-effects"), "mix-all-effects", engine::Wav::Encoding::Float32, 0);
    }
    for (const char* track : {"levelMusic01", "levelMusic02", "levelMusic03", "levelMusic04", "levelMusic05",
                              "bossMusic01", "bossMusic02"}) {
        MixRun run;
        run.start(1, gameSound(track), true);
        // Were the limit 4, pick-ups would sound at 1, 2 and 3 s. Ids 2 to 4 are reused, so a
        // sound longer than a second is replaced by its next start, while the music under id 1
        // runs on.
        for (double t = 1; t < kPickupsSeconds; t += 1) {
            run.until(t);
            run.start(2, gameSound("coinPickup"), false);
            run.start(3, gameSound("colorCubePickup"), false);
            run.start(4, gameSound("powerUpSound"), false);
        }
        run.until(kPickupsSeconds);
        const std::string file = std::string("mix-pickups-") + track;
        save(run.clip(file), file, engine::Wav::Encoding::Float32, 0);
    }
    {
        MixRun restart;
        restart.start(1, gameSound("coinPickup"), false);
        restart.until(kRestartAt);
        restart.start(1, gameSound("coinPickup"), false);
        restart.until(0.5);
        save(restart.clip("change-restart"), "change-restart", engine::Wav::Encoding::Float32, 0);
    }
    {
        MixRun stop;
        stop.start(1, gameSound("levelMusic01"), true);
        stop.until(kStopAt);
        stop.stop(1);
        // Mixes 0.2 s past the stop so that the file holds what the mixer does after it.
        stop.until(kStopAt + 0.2);
        save(stop.clip("change-stop"), "change-stop", engine::Wav::Encoding::Float32, 0);
    }
    return ok ? 0 : 1;
}

}  // namespace scene
