#pragma once
// A model put together from primitive shapes and baked into one mesh: the shapes of the
// character and part templates. Each piece is a primitive (unit sizes as in Mesh) scaled,
// turned (Euler degrees) and moved; the baked mesh is finally turned by a frame rotation, which
// maps the frame the model was drawn in onto the template's local frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

class PrimitiveModel {
public:
    PrimitiveModel& add(engine::PrimitiveType shape, engine::Vec3 position, engine::Vec3 size, engine::Vec3 euler = {});
    // `count` pieces spaced evenly along an arc of `radius` around `centre`, in the plane that
    // `plane` (Euler degrees) turns the x-y plane into, from `fromDeg` to `toDeg` (0 along +x,
    // 90 along +y). With `follow` each piece is turned along the arc (its x axis outwards, its y
    // axis along the arc), after its own turn `pieceEuler`; otherwise it keeps `pieceEuler`.
    PrimitiveModel& arc(engine::PrimitiveType shape, engine::Vec3 centre, float radius, float fromDeg, float toDeg,
                        int count, engine::Vec3 size, engine::Vec3 plane = {}, bool follow = true,
                        engine::Vec3 pieceEuler = {});
    // Like arc, with the pieces' size shrinking (or growing) evenly from `sizeFrom` to `sizeTo`.
    PrimitiveModel& taper(engine::PrimitiveType shape, engine::Vec3 centre, float radius, float fromDeg, float toDeg,
                          int count, float sizeFrom, float sizeTo, engine::Vec3 plane = {});
    // Everything added to `other`, appended.
    PrimitiveModel& append(const PrimitiveModel& other);

    bool empty() const { return pieces_.empty(); }

    // `pixelsPerUnit`: the most pixels one unit of the model can span on screen, wherever it is
    // shown; each round piece gets the fewest sides whose faces keep within
    // PrimitiveMeshes::kMaxGapPixels of its true surface there. 0 keeps every piece the shared
    // primitive shape. Triangles hidden inside another piece are left out.
    std::shared_ptr<const engine::Mesh> bake(const std::string& name, engine::Quat frame = {},
                                             float pixelsPerUnit = 0) const;
    // Models that are always drawn together, in one pose (an object and its children), baked as
    // above into one mesh each: a triangle hidden inside a piece of any of them is left out.
    // With `coarserCuts`, the meshes also carry that many coarser cuts (Mesh::cuts), each good for
    // 1/sqrt(2) of the pixels per unit of the one before, for where the models show smaller; a
    // cut is baked when a frame first wants it.
    static std::vector<std::shared_ptr<const engine::Mesh>> bakeTogether(
        const std::vector<std::pair<std::string, const PrimitiveModel*>>& models, engine::Quat frame = {},
        float pixelsPerUnit = 0, int coarserCuts = 0);

private:
    class Cuts;
    static std::vector<std::shared_ptr<engine::Mesh>> bakeOnce(
        const std::vector<std::pair<std::string, const PrimitiveModel*>>& models, engine::Quat frame,
        float pixelsPerUnit);
    struct Piece {
        engine::PrimitiveType shape;
        engine::Vec3 position;
        engine::Vec3 size;
        engine::Quat rotation;
    };
    std::vector<Piece> pieces_;
};
