#pragma once
// Plays a KeyframeClip on its object while switched on (game time, so the time scale applies);
// switched off it holds the pose where it stopped and carries on from there when switched on.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/KeyframeClip.h"

namespace engine {

class ClipPlayer : public Behaviour<ClipPlayer> {
public:
    ClipPlayer() = default;
    explicit ClipPlayer(std::shared_ptr<const KeyframeClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const KeyframeClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const KeyframeClip> c);
    float time() const { return time_; }
    // Jumps to `t` and poses the targets at once.
    void setTime(float t);
    void rewind() { setTime(0); }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    // A clip that does not loop has finished once its time reached its length.
    bool finished() const;

    void update() override;

private:
    void apply();
    std::shared_ptr<const KeyframeClip> clip_;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace engine
