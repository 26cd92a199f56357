#include "platform/audio/Mixer.h"

#include <algorithm>

namespace engine {

void Mixer::sync(const std::vector<Request>& requests, std::vector<Report>& reports) {
    std::lock_guard lock(mutex_);
    std::vector<Voice> next;
    next.reserve(requests.size());
    reports.assign(requests.size(), Report{});
    for (size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        auto old = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.request.id == r.id; });
        Voice v;
        if (old != voices_.end() && old->request.serial == r.serial && old->request.clip == r.clip) {
            v = std::move(*old);
            v.request.volume = r.volume;
            v.request.loop = r.loop;
        } else {
            v.request = r;
        }
        if (!v.request.clip || v.request.clip->empty()) v.ended = true;
        reports[i] = Report{v.frame, v.ended};
        next.push_back(std::move(v));
    }
    voices_ = std::move(next);
}

void Mixer::stop(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.request.id == id; });
}

void Mixer::clear() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::mix(float* stereo, size_t frames) {
    std::lock_guard lock(mutex_);
    std::fill(stereo, stereo + frames * 2, 0.0f);
    run(stereo, frames);
    for (size_t i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

void Mixer::advance(size_t frames) {
    std::lock_guard lock(mutex_);
    run(nullptr, frames);
}

void Mixer::run(float* out, size_t frames) {
    for (Voice& v : voices_) {
        if (v.ended) continue;
        const AudioClip& clip = *v.request.clip;
        const size_t length = clip.frameCount();
        const float target = v.request.volume;
        const float from = v.gain < 0 ? target : v.gain;
        v.gain = target;
        size_t done = 0;
        while (done < frames && !v.ended) {
            size_t n = std::min(frames - done, length - v.frame);
            if (out) {
                for (size_t k = 0; k < n; ++k) {
                    const size_t at = done + k;
                    const float g = from + (target - from) * static_cast<float>(at) / static_cast<float>(frames);
                    out[at * 2] += clip.at(v.frame + k, 0) * g;
                    out[at * 2 + 1] += clip.at(v.frame + k, 1) * g;
                }
            }
            done += n;
            v.frame += n;
            if (v.frame >= length) {
                if (v.request.loop) {
                    v.frame = 0;
                } else {
                    v.frame = length;
                    v.ended = true;
                }
            }
        }
    }
}

}  // namespace engine
