#include "campaign/bosses/BossClipPlayer.h"

namespace {

// Key i of n at i / (n - 1) of the length; a single key holds from the start.
float KeyTime(size_t i, size_t n, float length) {
    return n < 2 ? 0 : length * static_cast<float>(i) / static_cast<float>(n - 1);
}

}  // namespace

void BossClipPlayer::update() {
    if (!clip()) setClip(MakeClip());
    ClipPlayer::update();
}

std::shared_ptr<const engine::KeyframeClip> BossClipPlayer::MakeClip() const {
    auto clip = std::make_shared<engine::KeyframeClip>("intro", loop);
    for (size_t i = 0; i < positions.size(); ++i) clip->position(KeyTime(i, positions.size(), length), positions[i]);
    for (size_t i = 0; i < rotations.size(); ++i) clip->rotation(KeyTime(i, rotations.size(), length), rotations[i]);
    for (size_t i = 0; i < scales.size(); ++i) clip->scale(KeyTime(i, scales.size(), length), scales[i]);
    return clip;
}
