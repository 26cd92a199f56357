#pragma once
// Everything one frame draws, gathered by the Renderer and handed to a back end: the camera, the
// light, the 3D instances grouped by mesh (one instanced draw each) and the 2D list on top.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Mesh.h"

namespace engine {

struct InstanceData {
    float model[16];  // column-major local-to-world
    float color[4];
};

struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    bool lit = true;
    bool twoSided = false;
    bool transparent = false;  // drawn after the opaque batches, far to near
    std::vector<InstanceData> instances;
};

struct RenderStats {
    int meshRenderers = 0;  // visible mesh renderers gathered this frame
    int sprites = 0;
    int particles = 0;
    int instances = 0;  // every 3D instance, particles included
    int batches = 0;    // 3D draw calls
    int quads2D = 0;
    int texts2D = 0;
    int images2D = 0;
};

class RenderFrame {
public:
    int width = 0, height = 0;
    bool hasCamera = false;
    Mat4 view, projection;
    Vec3 cameraPosition;
    Vec3 cameraForward{0, 0, 1};
    Color clearColor = Color::black();
    Vec3 towardLight{0, 1, 0};  // unit vector pointing at the light
    Color lightColor = Color::white();
    float ambient = 0.45f;
    DrawList2D overlay;
    // When set, add() draws a mesh with coarser cuts (Mesh::cuts) in the coarsest one good for
    // the size it shows at, leaves out instances whose mesh's box lies wholly outside this view and
    // projection, and finish() those whose box lies wholly inside an opaque closed convex instance
    // or wholly behind the solid box of one of the largest opaque meshes that have one (every
    // line of sight to it passes through that box first); for back ends that draw: a headless
    // frame keeps every instance.
    bool cullOutsideView = false;
    Mat4 viewProjection;

    // Starts a new frame, keeping the buffers of the last one.
    void reset();
    void add(const std::shared_ptr<const Mesh>& mesh, bool lit, bool twoSided, const Mat4& model, Color color);
    // Leaves out what opaque solids enclose or hide and orders transparent instances far to near;
    // called once everything is added.
    void finish();

    // Batches with instances this frame: opaque first, then transparent.
    size_t batchCount() const { return order_.size(); }
    const MeshBatch& batch(size_t i) const { return batches_[order_[i]]; }
    size_t instanceCount() const;

    // An opaque flat rectangle, facing the camera, that every pixel of the screen's part `x0..x1`
    // by `y0..y1` (whole pixels, bottom-up) sees within its edges and its depth range: it paints
    // that part in one colour, and hides there just what lies beyond its plane. A back end may
    // clear to that colour, leave the floor out and clip everything else at its plane.
    struct CoveringFloor {
        size_t batch = 0, instance = 0;  // as in batch(i).instances
        Color color;                     // shaded, before the dimmers
        float plane[4] = {0, 0, 0, 1};   // world: dot(plane.xyz, p) + plane.w >= 0 on the camera's side
    };
    bool coveringFloor(int x0, int y0, int x1, int y1, CoveringFloor& out) const;
    // Opaque flat rectangles tried as the floor in one frame, in the order they were added.
    static constexpr size_t kMaxFloorTries = 64;

    // Occluders kept per frame: the largest solid boxes hide by far the most.
    static constexpr size_t kMaxOccluders = 2;
    // Closed convex instances that may hide what lies inside them, the largest first.
    static constexpr size_t kMaxEnclosures = 8;

    // Whether the box lo..hi, placed by `model`, lies wholly outside the view.
    bool outsideView(Vec3 lo, Vec3 hi, const Mat4& model) const;

private:
    bool outsideView(const Mesh& mesh, const Mat4& model) const { return outsideView(mesh.boundsMin(), mesh.boundsMax(), model); }
    struct Occluder {
        Mat4 toBox;  // world to the unit box
        float volume = 0;
    };
    // The most pixels one unit of the mesh can span on screen, where the model puts it.
    float pixelsPerUnit(const Mesh& mesh, const Mat4& model) const;
    struct Plane {
        Vec3 normal;
        float d;  // inside: dot(normal, p) <= d
    };
    const std::vector<Plane>& hullOf(const Mesh& mesh);
    void dropEnclosed();
    std::unordered_map<uint64_t, std::vector<Plane>> hulls_;  // by mesh id
    std::vector<uint8_t> hidden_;
    void noteOccluder(const Mat4& box);
    bool hiddenBehind(const Occluder& o, const Mesh& mesh, const float* model) const;
    void cullHidden();
    std::vector<Occluder> occluders_;
    std::vector<MeshBatch> batches_;
    std::vector<size_t> order_;
    size_t used_ = 0;
    size_t lastHit_ = 0;
};

}  // namespace engine
