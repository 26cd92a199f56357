#pragma once
// Triangle meshes: positions, normals and indices, and optionally a picture on the faces (an image
// and a texture coordinate per vertex). The primitive shapes are built once per process and
// shared; front faces wind so that (b - a) x (c - a) points along the outward normal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// Sizes: cube 1 unit; sphere, ico sphere 1 unit across; cylinder and capsule 1 across and 2 tall
// (along y); cone 1 across and 1 tall, base down; plane 10 x 10 in x-z facing up; quad 1 x 1 in
// x-y facing -z; torus and ring lie in x-z, 1 unit across; triangular prism: a triangle of side 1
// in x-y (one edge down), 1 deep along z.
enum class PrimitiveType {
    Cube,
    Sphere,
    Cylinder,
    Cone,
    Capsule,
    Plane,
    Quad,
    IcoSphere,
    Torus,
    TriangularPrism,
    Ring
};

class Mesh;

// Coarser cuts of a set of meshes cut together: cut k is good while one unit spans at most
// levels()[k] pixels on screen (finest first); the meshes themselves are good at any size.
class MeshCuts {
public:
    virtual ~MeshCuts() = default;
    virtual const std::vector<float>& levels() const = 0;
    // Member `member` of the set in cut `level` (made on first asking).
    virtual std::shared_ptr<const Mesh> cut(size_t level, size_t member) const = 0;
};

class Mesh {
public:
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    // A mesh whose vertices carry colours of their own, times the instance's; colours not one per
    // vertex are left out.
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Color> colors);
    // A mesh whose faces show `texture` (its colour times the instance's), `uvs` one per vertex
    // (0,0 the image's first row's first pixel, 1,1 the far corner), and optionally vertex colours
    // as above. Without a full set of coordinates or pixels the mesh is drawn untextured.
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Vec2> uvs,
         std::shared_ptr<const PixelImage> texture, std::vector<Color> colors = {});

    // The shared mesh of a primitive shape, built on first use.
    static std::shared_ptr<const Mesh> primitive(PrimitiveType type);
    // A round shape with `segments` sides to its round edge (rounded up to a multiple of four,
    // 8 to 24) and steps across as long as its sides, so that its faces keep as close to the true
    // surface every way. Other shapes are the ones above whatever the count.
    static std::shared_ptr<const Mesh> primitive(PrimitiveType type, int segments);
    static const char* primitiveName(PrimitiveType type);
    static constexpr PrimitiveType kAllPrimitives[] = {
        PrimitiveType::Cube,    PrimitiveType::Sphere,          PrimitiveType::Cylinder, PrimitiveType::Cone,
        PrimitiveType::Capsule, PrimitiveType::Plane,           PrimitiveType::Quad,     PrimitiveType::IcoSphere,
        PrimitiveType::Torus,   PrimitiveType::TriangularPrism, PrimitiveType::Ring};

    const std::string& name() const { return name_; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }
    // Every triangle's three normals (and colours) are the same, so its shading is one colour
    // across it and a back end need not blend the colour over the face.
    bool flatFaces() const { return flatFaces_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }  // none, or one per vertex
    // The image on the faces (never changed once the mesh is made), or none.
    const std::shared_ptr<const PixelImage>& texture() const { return texture_; }
    // Unique per mesh made in this process; back ends key their buffers on it.
    uint64_t id() const { return id_; }
    // A box that the mesh's closed surface wholly encloses, when one is known: the unit cube
    // (+-0.5 every way) mapped by this matrix into the mesh's space. What lies behind it from the
    // camera cannot show.
    const Mat4* solidBox() const { return hasSolidBox_ ? &solidBox_ : nullptr; }
    void setSolidBox(const Mat4& box) {
        solidBox_ = box;
        hasSolidBox_ = true;
    }

    // Coarser cuts of the same shape, for where it shows smaller (made when first wanted). Meshes
    // cut together (pieces that hide parts of each other) share one set and one box, so that they
    // change cut together.
    const std::shared_ptr<const MeshCuts>& cuts() const { return cuts_; }
    size_t cutMember() const { return cutMember_; }
    // The box a cut is chosen by.
    Vec3 cutBoundsMin() const { return cutMin_; }
    Vec3 cutBoundsMax() const { return cutMax_; }
    void setCuts(std::shared_ptr<const MeshCuts> cuts, size_t member, Vec3 boundsMin, Vec3 boundsMax) {
        cuts_ = std::move(cuts);
        cutMember_ = member;
        cutMin_ = boundsMin;
        cutMax_ = boundsMax;
    }

private:
    std::string name_;
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::shared_ptr<const PixelImage> texture_;
    Vec3 min_, max_;
    bool flatFaces_ = true;
    bool hasSolidBox_ = false;
    Mat4 solidBox_;
    std::shared_ptr<const MeshCuts> cuts_;
    size_t cutMember_ = 0;
    Vec3 cutMin_, cutMax_;
    uint64_t id_;
};

}  // namespace engine
