/*
 * Advances a clip's time and writes its sampled tracks into the transforms of the owner and its
 * children. update() and setTime() both end in apply(); setClip() only resets the time, so the new
 * clip shows at the next of those calls.
 */
#include "platform/render/ClipPlayer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void ClipPlayer::setClip(std::shared_ptr<const KeyframeClip> c) {
    clip_ = std::move(c);
    time_ = 0;
}

void ClipPlayer::setTime(float t) {
    time_ = t < 0 ? 0 : t;
    apply();
}

bool ClipPlayer::finished() const { return clip_ && !clip_->loop() && time_ >= clip_->length(); }

void ClipPlayer::update() {
    if (!clip_) return;
    time_ += Time::deltaTime() * speed_;
    const float len = clip_->length();
    if (clip_->loop() && len > 0) {
        time_ = std::fmod(time_, len);
        // fmod keeps the sign of the time, so backward play needs this: with length 2, -0.5
        // becomes 1.5.
        if (time_ < 0) time_ += len;
    } else {
        // A looping clip of zero length lands here too, which keeps fmod from dividing by 0.
        time_ = clampf(time_, 0, len);
    }
    apply();
}

void ClipPlayer::apply() {
    if (!clip_ || !hasOwner()) return;
    for (const KeyframeClip::Track& tr : clip_->tracks()) {
        GameObject* target = tr.path.empty() ? &gameObject() : gameObject().findChild(tr.path);
        if (!target) continue;
        Transform& t = target->transform();
        if (!tr.position.empty()) t.setLocalPosition(KeyframeClip::sample(tr.position, time_));
        if (!tr.rotation.empty()) t.setLocalEulerAngles(KeyframeClip::sample(tr.rotation, time_));
        if (!tr.scale.empty()) t.setLocalScale(KeyframeClip::sample(tr.scale, time_));
    }
}

}  // namespace engine
