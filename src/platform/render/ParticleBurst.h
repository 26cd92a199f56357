#pragma once
// A small emitter for bursts such as confetti: particles leave the object's position in a cone
// around its up axis, fall, spin, fade and die. Showing the object bursts (unless turned off);
// hiding it clears the particles. Particles live in world space and use their own random
// numbers, so game code drawing from Random sees the same sequence with or without them.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/Mesh.h"

namespace engine {

class ParticleBurst : public Behaviour<ParticleBurst, DrawableComponent> {
public:
    struct Settings {
        int count = 80;
        float speedMin = 3, speedMax = 7;
        float spreadDeg = 35;   // half-angle of the cone around the up axis
        float gravity = 6;      // units per second squared, downwards
        float drag = 0.6f;      // share of speed lost per second
        float lifetime = 2.5f;  // seconds; the last fifth fades out
        float sizeMin = 0.08f, sizeMax = 0.16f;
        float spinDegPerSecond = 540;
        bool burstOnShow = true;
        PrimitiveType shape = PrimitiveType::Quad;
        std::vector<Color> colors;  // picked at random; white when empty
    };

    ParticleBurst();
    ParticleBurst(const ParticleBurst& o);

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    void show();
    void hide();
    // Emits `count` particles (the settings' count when negative) at the object's position.
    void burst(int count = -1);
    void clear() { particles_.clear(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void update() override;
    void onEnable() override;
    void onDisable() override;
    void collect(RenderFrame& frame, RenderStats& stats) override;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        float angle, spin, size, age, life;
        Color color;
    };
    float random01();
    void step(float dt);

    Settings settings_;
    std::vector<Particle> particles_;
    uint32_t rng_;
};

}  // namespace engine
