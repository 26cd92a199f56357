#pragma once
// An engine module that takes part in the frame (physics, tweens, user interface, renderer).
// The World calls each hook on every registered subsystem, in registration order.

namespace engine {

class GameObject;
class Component;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void beginFrame() {}           // right after the input snapshot
    virtual void physicsStep(float dt) {}  // once per fixed step, after fixed updates
    virtual void tweenStep(float dt) {}    // after routines
    virtual void render() {}               // after late update
    virtual void componentDestroyed(Component& c) {}
    virtual void objectDestroyed(GameObject& g) {}
    virtual void sceneUnloaded() {}  // everything of the scene has gone
};

}  // namespace engine
