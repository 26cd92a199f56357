/*
 * Gathers what a world shows into one frame and hands it to a back end, which may or may not have
 * pixels. The attach and detach pairs keep the lists of drawables, cameras and lights; render()
 * walks them, fills frame_ and stats_, then calls draw and present. captureFrame and
 * saveScreenshot read back with the same frame_, so they depend on the last render(). Each
 * drawable stores its own list index in slot_, and attach, detach and sceneUnloaded must keep the
 * two in step.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Light.h"
#include "platform/render/PngFile.h"

namespace engine {

Renderer::Renderer(World& world) : world_(world), backend_(std::make_unique<HeadlessBackend>()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::of(World& world) {
    if (Renderer* r = world.subsystem<Renderer>()) return *r;
    return world.addSubsystem<Renderer>(world);
}

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

// The list holds plain pointers, so a painter that dies before the renderer has to be removed
// first. Adding one twice keeps its first place and paints it once.
void Renderer::addPainter(Painter2D& p) {
    if (std::find(painters_.begin(), painters_.end(), &p) == painters_.end()) painters_.push_back(&p);
}

void Renderer::removePainter(Painter2D& p) {
    painters_.erase(std::remove(painters_.begin(), painters_.end(), &p), painters_.end());
}

template <class T>
static bool live(const Ref<T>& r) {
    T* t = r.get();
    return t && t->isActiveAndEnabled();
}

// A live camera tagged MainCamera wins wherever it stands in the list; otherwise the first live
// one in attach order is taken, and null means that none is live.
Camera* Renderer::mainCamera() const {
    Camera* first = nullptr;
    for (const auto& r : cameras_) {
        if (!live(r)) continue;
        if (r->gameObject().compareTag("MainCamera")) return r.get();
        if (!first) first = r.get();
    }
    return first;
}

std::vector<Camera*> Renderer::cameras() const {
    std::vector<Camera*> out;
    for (const auto& r : cameras_)
        if (live(r)) out.push_back(r.get());
    return out;
}

void Renderer::render() {
    frame_.reset();
    stats_ = {};
    // A screen size of 0 x 0 still gives a 1 x 1 frame.
    frame_.width = std::max(1, world_.screenWidth());
    frame_.height = std::max(1, world_.screenHeight());
    frame_.ambient = ambient_;
    frame_.clearColor = Color::black();
    if (Camera* cam = mainCamera()) {
        frame_.hasCamera = true;
        frame_.view = cam->viewMatrix();
        frame_.projection = cam->projectionMatrix();
        frame_.cameraPosition = cam->transform().position();
        frame_.cameraForward = cam->transform().forward();
        frame_.clearColor = cam->clearColor();
        frame_.viewProjection = frame_.projection * frame_.view;
        // A back end without pixels leaves culling off.
        frame_.cullOutsideView = backend_->hasPixels();
    }
    // This direction and white stand in when no light is live; the first live light replaces both.
    frame_.towardLight = Vec3{0.35f, 0.8f, -0.5f}.normalized();
    frame_.lightColor = Color::white();
    for (const auto& r : lights_) {
        if (!live(r)) continue;
        // The light stores the way it shines and the frame the way back to it: shining along (0,
        // -1, 0) gives (0, 1, 0).
        frame_.towardLight = (-r->direction()).normalized();
        Color c = r->color();
        float k = r->intensity();
        frame_.lightColor = {c.r * k, c.g * k, c.b * k, 1};
        break;
    }
    // Nothing here may change the list: collect only reads poses and adds instances.
    for (size_t i = 0; i < drawables_.size(); ++i) {
        DrawableComponent* d = drawables_[i].get();
        if (d && d->isActiveAndEnabled()) d->collect(frame_, stats_);
    }
    frame_.finish();
    stats_.instances = static_cast<int>(frame_.instanceCount());
    // Without a camera the instances are still counted but the batches are reported as 0.
    stats_.batches = frame_.hasCamera ? static_cast<int>(frame_.batchCount()) : 0;
    for (Painter2D* p : painters_) p->paint(frame_.overlay);
    for (const Draw2DItem& it : frame_.overlay.items) {
        switch (it.kind) {
            case Draw2DItem::Kind::Quad: ++stats_.quads2D; break;
            case Draw2DItem::Kind::Text: ++stats_.texts2D; break;
            case Draw2DItem::Kind::Image: ++stats_.images2D; break;
        }
    }
    backend_->draw(frame_);
    backend_->present();
}

bool Renderer::captureFrame(PixelImage& out) {
    if (!backend_->hasPixels()) return false;
    return backend_->readPixels(frame_, out);
}

bool Renderer::saveScreenshot(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        Log::error("screenshot '" + path + "': " + why);
        if (error) *error = why;
        return false;
    };
    if (!backend_->hasPixels()) return fail("there are no pixels without a window");
    PixelImage img;
    if (!backend_->readPixels(frame_, img)) return fail("could not read the frame back");
    std::string why;
    if (!PngFile::write(path, img, false, &why)) return fail(why);
    return true;
}

void Renderer::attach(DrawableComponent& d) {
    // The slot counts only if the list holds this very component there, so attaching twice changes
    // nothing.
    if (d.slot_ >= 0 && static_cast<size_t>(d.slot_) < drawables_.size() && drawables_[d.slot_].get() == &d) return;
    d.slot_ = static_cast<int>(drawables_.size());
    drawables_.emplace_back(&d);
}

// Fills the gap with the last entry instead of shifting the rest. With A, B, C in slots 0, 1, 2,
// detaching A moves C to slot 0, so the order of drawables is not kept.
void Renderer::detach(DrawableComponent& d) {
    if (d.slot_ < 0 || static_cast<size_t>(d.slot_) >= drawables_.size() || drawables_[d.slot_].get() != &d) {
        d.slot_ = -1;
        return;
    }
    size_t i = static_cast<size_t>(d.slot_);
    drawables_[i] = drawables_.back();
    drawables_.pop_back();
    // When the last entry itself was removed, i equals the new size and nothing has moved.
    if (i < drawables_.size())
        if (DrawableComponent* moved = drawables_[i].get()) moved->slot_ = static_cast<int>(i);
    d.slot_ = -1;
}

// Drops dead references on the way but keeps the order of the others, which decides the main
// camera and the light used.
template <class T>
static void addOnce(std::vector<Ref<T>>& list, T& t) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
    for (const auto& r : list)
        if (r.get() == &t) return;
    list.emplace_back(&t);
}

// With a null t only the dead references go, which is how sceneUnloaded uses it.
template <class T>
static void removeFrom(std::vector<Ref<T>>& list, const T* t) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == t; }),
               list.end());
}

void Renderer::attachCamera(Camera& c) { addOnce(cameras_, c); }
void Renderer::detachCamera(Camera& c) { removeFrom(cameras_, &c); }
void Renderer::attachLight(Light& l) { addOnce(lights_, l); }
void Renderer::detachLight(Light& l) { removeFrom(lights_, &l); }

void Renderer::componentDestroyed(Component& c) {
    // A component that was detached earlier has slot_ -1, so detaching it again here does nothing.
    if (auto* d = c.as<DrawableComponent>()) detach(*d);
    if (auto* cam = c.as<Camera>()) detachCamera(*cam);
    if (auto* l = c.as<Light>()) detachLight(*l);
}

void Renderer::sceneUnloaded() {
    // Everything of the scene has left through onDisable already; drop what is left of it.
    drawables_.erase(std::remove_if(drawables_.begin(), drawables_.end(), [](const auto& r) { return !r; }),
                     drawables_.end());
    // Erasing shifts the entries; with old slots detach would not recognise its component and
    // would leave it in the list.
    for (size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = static_cast<int>(i);
    removeFrom<Camera>(cameras_, nullptr);
    removeFrom<Light>(lights_, nullptr);
}

}  // namespace engine
