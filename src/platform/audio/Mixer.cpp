/*
 * Sums the voices into a stereo buffer and keeps their play positions. sync() matches the wanted
 * sounds against the running voices, while mix() writes sound and advance() only moves time on;
 * one mutex guards the state they share. A voice that is dropped while sounding moves to fading_
 * for a short fade. Players that are finished with collect in closed_ until sync() destroys them
 * outside the lock.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool continues(const Mixer::Request& was, const Mixer::Request& now) {
    // Volume and loop are left out, so changing them adjusts the running voice; a new serial or
    // clip starts a fresh one.
    return was.id == now.id && was.serial == now.serial && was.clip == now.clip;
}

}  // namespace

void Mixer::setOpensPlayers(bool on) {
    std::lock_guard lock(mutex_);
    opensPlayers_ = on;
}

void Mixer::sync(const std::vector<Request>& requests, std::vector<Report>& reports) {
    // Players for streams that start now are opened between two holds of the lock, so the audio
    // thread never waits for one; anything closed is closed after the lock is let go.
    std::vector<std::unique_ptr<AudioPlayer>> opened(requests.size());
    std::vector<std::unique_ptr<AudioPlayer>> done;
    std::vector<bool> opens(requests.size(), false);
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; opensPlayers_ && i < requests.size(); ++i) {
            const Request& r = requests[i];
            // Only a stream with no voice to carry on needs a new player; the others keep the one
            // they have.
            opens[i] = r.clip && r.clip->stream() && std::none_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
                           return continues(v.request, r);
                       });
        }
    }
    for (size_t i = 0; i < requests.size(); ++i)
        if (opens[i]) opened[i] = requests[i].clip->stream()->open();
    {
        std::lock_guard lock(mutex_);
        std::vector<Voice> next;
        next.reserve(requests.size());
        // A voice can be claimed once, so two equal requests don't both take over the same one.
        std::vector<bool> carried(voices_.size(), false);
        reports.assign(requests.size(), Report{});
        for (size_t i = 0; i < requests.size(); ++i) {
            const Request& r = requests[i];
            Voice v;
            size_t k = 0;
            while (k < voices_.size() && (carried[k] || !continues(voices_[k].request, r))) ++k;
            if (k < voices_.size()) {
                carried[k] = true;
                v = std::move(voices_[k]);
                v.request.volume = r.volume;
                v.request.loop = r.loop;
                // The voice kept its own player, so a spare one opened above is handed over to be
                // closed after the lock.
                if (opened[i]) done.push_back(std::move(opened[i]));
            } else {
                v.request = r;
                v.player = std::move(opened[i]);
            }
            // Ends the voice before it can run: run() uses the clip without a null check, and a
            // looping clip of length 0 would keep play() circling without progress.
            if (!v.request.clip || v.request.clip->empty()) v.ended = true;
            reports[i] = Report{v.frame, v.ended};
            next.push_back(std::move(v));
        }
        // Voices that no request claimed are retired before voices_ is replaced, since replacing
        // it destroys what is left there.
        for (size_t k = 0; k < voices_.size(); ++k)
            if (!carried[k]) retire(std::move(voices_[k]));
        voices_ = std::move(next);
        for (auto& p : closed_) done.push_back(std::move(p));
        closed_.clear();
    }
}

// The caller holds the lock and discards the voice afterwards. A voice that has already ended has
// nothing to fade, so only its player is kept, for closing later.
void Mixer::retire(Voice&& v) {
    if (!v.ended && v.request.clip) {
        v.fadeLeft = kFadeFrames;
        fading_.push_back(std::move(v));
    } else if (v.player) {
        closed_.push_back(std::move(v.player));
    }
}

void Mixer::stop(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.request.id == id; });
    if (it == voices_.end()) return;
    retire(std::move(*it));
    voices_.erase(it);
}

void Mixer::clear() {
    std::lock_guard lock(mutex_);
    // Voices already in fading_ are left to finish their fade.
    for (Voice& v : voices_) retire(std::move(v));
    voices_.clear();
}

size_t Mixer::voiceCount() const {
    // Ended voices count until the next sync() without their request; fading ones do not.
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::limit(float* stereo, size_t frames) {
    static const float release = std::exp(-1.0f / (kRelease * AudioClip::kSampleRate));
    for (size_t i = 0; i < frames; ++i) {
        float& l = stereo[i * 2];
        float& r = stereo[i * 2 + 1];
        // Has to come before the envelope: one infinite sample would make envelope_ infinite, and
        // it would stay so.
        if (!std::isfinite(l)) l = 0;
        if (!std::isfinite(r)) r = 0;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        // Rises to a peak at once and falls back gradually. It is never below the current peak, so
        // scaling by kLimit / envelope_ keeps the sample within kLimit.
        envelope_ = peak > envelope_ ? peak : peak + (envelope_ - peak) * release;
        if (envelope_ > kLimit) {
            // One factor for both sides keeps the stereo balance; an envelope at twice kLimit
            // halves them both.
            const float g = kLimit / envelope_;
            l *= g;
            r *= g;
        }
    }
}

void Mixer::mix(float* stereo, size_t frames) {
    std::lock_guard lock(mutex_);
    // run() and fade() add to the buffer, so it starts at zero; the limiter comes last to see the
    // whole sum.
    std::fill(stereo, stereo + frames * 2, 0.0f);
    run(stereo, frames);
    fade(stereo, frames);
    limit(stereo, frames);
}

void Mixer::advance(size_t frames) {
    std::lock_guard lock(mutex_);
    run(nullptr, frames);
    fade(nullptr, frames);
}

// Adds up to `frames` frames of the voice into `out` (when not null) with a gain going in a
// straight line from g0 to g1 over `frames`, and moves its position on. Answers the frames played.
static size_t play(const AudioClip& clip, size_t& frame, bool loop, bool& ended, AudioPlayer* player,
                   std::vector<float>& scratch, float* out, size_t frames, float g0, float g1) {
    const size_t length = clip.frameCount();
    size_t done = 0;
    while (done < frames && !ended) {
        // Needs frame below length. A loop of 1000 frames at 900, asked for 512, plays 100, wraps
        // to 0, plays 412 and ends at 412.
        const size_t n = std::min(frames - done, length - frame);
        if (out) {
            if (player) {
                scratch.resize(n * 2);
                player->render(scratch.data(), n);
            }
            for (size_t k = 0; k < n; ++k) {
                const size_t at = done + k;
                const float g = g0 + (g1 - g0) * static_cast<float>(at) / static_cast<float>(frames);
                const float l = player ? scratch[k * 2] : clip.at(frame + k, 0);
                const float r = player ? scratch[k * 2 + 1] : clip.at(frame + k, 1);
                out[at * 2] += l * g;
                out[at * 2 + 1] += r * g;
            }
        }
        done += n;
        frame += n;
        if (frame >= length) {
            if (loop) {
                // The player needs no rewind here, as it goes on from its first frame by itself.
                frame = 0;
            } else {
                frame = length;
                ended = true;
            }
        }
    }
    return done;
}

void Mixer::run(float* out, size_t frames) {
    for (Voice& v : voices_) {
        if (v.ended) continue;
        const float target = v.request.volume;
        // A negative gain means there is no earlier level, so the voice starts at its target.
        // Otherwise the level slides: from 1 to 0.5 over 512 frames, it is 0.75 at frame 256.
        const float from = v.gain < 0 ? target : v.gain;
        v.gain = target;
        if (out && isStream(v) && !v.player) v.player = v.request.clip->stream()->open();
        play(*v.request.clip, v.frame, v.request.loop, v.ended, v.player.get(), scratch_, out, frames, from, target);
    }
}

void Mixer::fade(float* out, size_t frames) {
    for (Voice& v : fading_) {
        // With no output there is nothing to hear fading, so the voice is dropped below.
        if (!out) {
            v.fadeLeft = 0;
            continue;
        }
        const float gain = v.gain < 0 ? v.request.volume : v.gain;
        const size_t n = std::min(frames, v.fadeLeft);
        // The fade continues across buffers: when kFadeFrames is twice the buffer, the first call
        // goes from full gain to half and the second from half to 0.
        const float g0 = gain * static_cast<float>(v.fadeLeft) / kFadeFrames;
        const float g1 = gain * static_cast<float>(v.fadeLeft - n) / kFadeFrames;
        if (isStream(v) && !v.player) {  // never heard, so nothing to fade
            v.fadeLeft = 0;
            continue;
        }
        // The gain line spans the fade's own frames, not the whole buffer.
        play(*v.request.clip, v.frame, v.request.loop, v.ended, v.player.get(), scratch_, out, n, g0, g1);
        v.fadeLeft -= n;
    }
    // The players are moved out before the erase, which would otherwise destroy them here under
    // the lock.
    for (Voice& v : fading_)
        if ((v.fadeLeft == 0 || v.ended) && v.player) closed_.push_back(std::move(v.player));
    std::erase_if(fading_, [](const Voice& v) { return v.fadeLeft == 0 || v.ended; });
}

}  // namespace engine
