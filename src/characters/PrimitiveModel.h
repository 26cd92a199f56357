#pragma once
// A model put together from primitive shapes and baked into one mesh: the shapes of the
// character and part templates. Each piece is a primitive (unit sizes as in Mesh) scaled,
// turned (Euler degrees) and moved; the baked mesh is finally turned by a frame rotation, which
// maps the frame the model was drawn in onto the template's local frame.
#include <memory>
#include <string>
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

    std::shared_ptr<const engine::Mesh> bake(const std::string& name, engine::Quat frame = {}) const;

private:
    struct Piece {
        engine::PrimitiveType shape;
        engine::Vec3 position;
        engine::Vec3 size;
        engine::Quat rotation;
    };
    std::vector<Piece> pieces_;
};
