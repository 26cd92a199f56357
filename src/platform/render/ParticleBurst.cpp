/*
 * Emits, moves and draws particles on the CPU. burst() appends to one list, step() ages and moves
 * what is in it and drops the expired, and collect() adds one mesh per remaining particle to the
 * frame. Disabling the component empties the list, and enabling it starts a new burst if the
 * settings ask for one.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderFrame.h"

namespace engine {

namespace {
uint32_t gSeed = 0x9e3779b9u;
}

ParticleBurst::ParticleBurst() : rng_(gSeed += 0x6d2b79f5u) {}

// Settings are copied but live particles are not. The copy takes a seed of its own, so it does not
// replay the source's sequence.
ParticleBurst::ParticleBurst(const ParticleBurst& o)
    : Behaviour(o), settings_(o.settings_), rng_(gSeed += 0x6d2b79f5u) {}

float ParticleBurst::random01() {
    // xorshift32: cheap, and separate from the game's random numbers.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::show() { gameObject().setActive(true); }
void ParticleBurst::hide() { gameObject().setActive(false); }

void ParticleBurst::burst(int count) {
    if (count < 0) count = settings_.count;
    if (!hasOwner() || count <= 0) return;
    const Transform& t = transform();
    Vec3 origin = t.position(), up = t.up(), right = t.right(), fwd = t.forward();
    // The largest tilt, in radians. The square root in the loop keeps directions from bunching at
    // the axis: a random 0.25 tilts by half of `spread`, not a quarter.
    const float spread = settings_.spreadDeg * kDeg2Rad;
    for (int i = 0; i < count; ++i) {
        // A direction in the cone: tilt away from up by up to `spread`, at a random heading.
        float tilt = spread * std::sqrt(random01());
        float heading = 2 * kPi * random01();
        Vec3 side = right * std::cos(heading) + fwd * std::sin(heading);
        Vec3 dir = (up * std::cos(tilt) + side * std::sin(tilt)).normalized();
        Particle p;
        p.position = origin;
        p.velocity = dir * lerp(settings_.speedMin, settings_.speedMax, random01());
        p.axis = Vec3{random01() - 0.5f, random01() - 0.5f, random01() - 0.5f}.normalized();
        // A unit axis has square 1; a smaller one means the random vector was too near zero to
        // normalise.
        if (p.axis.sqrMagnitude() < 0.5f) p.axis = Vec3::up();
        p.angle = 360 * random01();
        p.spin = settings_.spinDegPerSecond * (0.5f + random01());
        p.size = lerp(settings_.sizeMin, settings_.sizeMax, random01());
        p.age = 0;
        p.life = settings_.lifetime * (0.75f + 0.25f * random01());
        const auto& cs = settings_.colors;
        p.color =
            cs.empty() ? Color::white() : cs[std::min(cs.size() - 1, static_cast<size_t>(random01() * cs.size()))];
        particles_.push_back(p);
    }
}

void ParticleBurst::step(float dt) {
    if (dt <= 0) return;
    // At drag 0.6 a step of 0.1 s keeps 0.94 of the velocity. A step longer than 1/0.6 s would
    // make the factor negative and send particles backwards, hence the floor at 0.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.angle = std::fmod(p.angle + p.spin * dt, 360.0f);
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
}

void ParticleBurst::update() { step(Time::deltaTime()); }

void ParticleBurst::onEnable() {
    DrawableComponent::onEnable();
    if (settings_.burstOnShow) burst();
}

void ParticleBurst::onDisable() {
    DrawableComponent::onDisable();
    particles_.clear();
}

void ParticleBurst::collect(RenderFrame& frame, RenderStats& stats) {
    if (particles_.empty()) return;
    const std::shared_ptr<const Mesh> mesh = Mesh::primitive(settings_.shape);
    const bool flat = settings_.shape == PrimitiveType::Quad || settings_.shape == PrimitiveType::Plane;
    for (const Particle& p : particles_) {
        Color c = p.color;
        // With a life of 2.5 s fading starts at 2.0, so at age 2.25 alpha is halved.
        float fadeFrom = p.life * 0.8f;
        if (p.age > fadeFrom) c.a *= clamp01(1 - (p.age - fadeFrom) / (p.life - fadeFrom));
        Mat4 m = Mat4::trs(p.position, Quat::axisAngle(p.axis, p.angle), Vec3::one() * p.size);
        frame.add(mesh, !flat, flat, m, c);
    }
    stats.particles += static_cast<int>(particles_.size());
}

}  // namespace engine
