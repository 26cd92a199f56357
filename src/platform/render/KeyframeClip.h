#pragma once
// A keyframe clip: per target (the player's own object, or a child path below it) local position,
// rotation (Euler degrees, interpolated as angles so a key of 360 makes a full turn) and scale
// keys. Values between keys are linear; before the first and after the last key they hold.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Vec3Key {
    float time = 0;
    Vec3 value;
};

class KeyframeClip {
public:
    struct Track {
        std::string path;  // "" is the player's own object
        std::vector<Vec3Key> position, rotation, scale;
    };

    explicit KeyframeClip(std::string name = "", bool loop = false) : name_(std::move(name)), loop_(loop) {}

    // Keys may come in any order; each list is kept sorted by time.
    KeyframeClip& position(float t, Vec3 v, const std::string& path = "");
    KeyframeClip& rotation(float t, Vec3 eulerDeg, const std::string& path = "");
    KeyframeClip& scale(float t, Vec3 v, const std::string& path = "");

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float length() const { return length_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    static Vec3 sample(const std::vector<Vec3Key>& keys, float t);

private:
    Track& track(const std::string& path);
    void insert(std::vector<Vec3Key>& keys, float t, Vec3 v);
    std::string name_;
    bool loop_;
    float length_ = 0;
    std::vector<Track> tracks_;
};

}  // namespace engine
