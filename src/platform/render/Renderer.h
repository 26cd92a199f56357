#pragma once
// The frame's drawing step. Once per frame (after late update) it gathers the live drawables of
// its world as seen by the main camera, lit by the first live light, asks the 2D painters for
// their lists and hands the frame to its back end: headless by default, a window when one is set.
// Counts of what was gathered are kept for tests; a screenshot saves the last frame as PNG when
// the back end has pixels.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

namespace engine {

class World;
class Camera;
class Light;
class DrawableComponent;

class Renderer : public Subsystem {
public:
    explicit Renderer(World& world);
    ~Renderer() override;
    // The world's renderer, made (headless) on first use.
    static Renderer& of(World& world);

    // nullptr puts the headless back end back.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    bool hasPixels() const { return backend_->hasPixels(); }

    // Painters are asked in the order they were added, after the 3D scene. A painter that lives
    // as long as the world need not remove itself.
    void addPainter(Painter2D& p);
    void removePainter(Painter2D& p);

    float ambient() const { return ambient_; }
    void setAmbient(float a) { ambient_ = clamp01(a); }

    Camera* mainCamera() const;
    std::vector<Camera*> cameras() const;

    void render() override;
    const RenderStats& stats() const { return stats_; }
    const RenderFrame& lastFrame() const { return frame_; }

    // The last frame's pixels (rows bottom-up); false without a back end that has pixels.
    bool captureFrame(PixelImage& out);
    bool saveScreenshot(const std::string& path, std::string* error = nullptr);

    // Kept up to date by the components themselves.
    void attach(DrawableComponent& d);
    void detach(DrawableComponent& d);
    void attachCamera(Camera& c);
    void detachCamera(Camera& c);
    void attachLight(Light& l);
    void detachLight(Light& l);
    size_t registeredDrawables() const { return drawables_.size(); }

    void componentDestroyed(Component& c) override;
    void sceneUnloaded() override;

private:
    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    std::vector<Painter2D*> painters_;
    std::vector<Ref<DrawableComponent>> drawables_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    RenderFrame frame_;
    RenderStats stats_;
    float ambient_ = 0.45f;
};

}  // namespace engine
