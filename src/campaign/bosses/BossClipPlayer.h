#pragma once
// An animation player whose clip a level file gives: keys of local position, rotation (Euler
// degrees) and scale, each list spread evenly over `length` seconds. The clip is made when the
// player first runs and is shared by its copies.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/ClipPlayer.h"

class BossClipPlayer : public engine::Behaviour<BossClipPlayer, engine::ClipPlayer> {
public:
    float length = 0;
    bool loop = false;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> rotations;
    std::vector<engine::Vec3> scales;

    void update() override;
    // The clip of the fields above.
    std::shared_ptr<const engine::KeyframeClip> MakeClip() const;
};
