#pragma once
// The components a level file may put on its objects, one row per type: the type's name in the
// files, how it is added to an object, and the table of its fields (name, kind, setter). The
// level loader and the level checks read the same rows, so a file that names a type or a field
// the table does not know is refused at load, with the file and the object's path named.
//
// A row is written once, beside the component's other code or in LevelComponentTypes.cpp:
//
//   levels::ComponentType::of<LevelPrefabScript>("LevelPrefabScript", {
//       levels::Field("cubeNumber", &LevelPrefabScript::cubeNumber),
//       levels::Field("startPositionOfPlayer", &LevelPrefabScript::startPositionOfPlayer),
//       levels::PathField("waypoints", &Mover::waypoints, 2),        // at least two points
//       levels::TemplateField("bossHolder", &Boss::holder, true),     // its cubes count too
//   })
//
// A field's kind follows its member's type: int, float, bool, std::string, Vec3,
// std::vector<Vec3> (a list of points), Ref<GameObject> or Ref<C> (another object of the same
// file, by path; for Ref<C> that object's C), std::vector<Ref<GameObject>> (several objects).
// `TemplateField` makes a Ref<GameObject> name a template of the registry instead.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace levels {

enum class FieldKind { Int, Float, Bool, Text, Vec3, Points, Object, Objects, Template };

// The JSON shape a field of that kind takes, for messages and the format's README.
std::string_view KindName(FieldKind kind);

// A field's value as the loader hands it to the setter, already checked against the kind.
struct FieldValue {
    FieldKind kind = FieldKind::Int;
    int integer = 0;
    float number = 0;
    bool flag = false;
    std::string text;
    engine::Vec3 vector;
    std::vector<engine::Vec3> points;
    // Object and Template: the object named; Objects: all of them, in the file's order.
    std::vector<engine::GameObject*> objects;
};

struct LevelField {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // Writes the value into the component; answers why it cannot (an empty text when it did).
    std::function<std::string(engine::Component&, const FieldValue&)> set;
    // Points: the fewest points a file may give.
    int minPoints = 0;
    // Template: the template's fillable cubes count towards the level's cube number, once for
    // each copy of it that the component places.
    bool holdsFillableCubes = false;
    int fillableCopies = 1;
};

struct ComponentType {
    std::string name;
    std::function<engine::Component&(engine::GameObject&)> add;
    std::vector<LevelField> fields;
    // Run on each such component once the whole file is built (every field set, references
    // resolved): answers why the values cannot work together (an index outside its path, a
    // child the component moves that is not there), or an empty text.
    std::function<std::string(const engine::Component&)> check;

    const LevelField* field(std::string_view fieldName) const;

    template <class T>
    static ComponentType of(std::string typeName, std::vector<LevelField> fields) {
        return {std::move(typeName),
                [](engine::GameObject& g) -> engine::Component& { return g.addComponent<T>(); },
                std::move(fields),
                {}};
    }
    template <class T>
    static ComponentType of(std::string typeName, std::vector<LevelField> fields, std::string (*checkOf)(const T&)) {
        ComponentType t = of<T>(std::move(typeName), std::move(fields));
        t.check = [checkOf](const engine::Component& c) { return checkOf(static_cast<const T&>(c)); };
        return t;
    }
};

using ComponentTable = std::vector<ComponentType>;

// Every component type a level file may name (LevelComponentTypes.cpp).
const ComponentTable& ComponentTypes();
const ComponentType* FindComponentType(std::string_view typeName, const ComponentTable& table = ComponentTypes());

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class C>
struct IsRef<engine::Ref<C>> : std::true_type {
    using Target = C;
};

template <class T>
T* As(engine::Component& c) {
    return static_cast<T*>(&c);
}

}  // namespace detail

// A field of the member's kind (see the header comment).
template <class T, class M>
LevelField Field(std::string name, M T::*member) {
    LevelField f;
    f.name = std::move(name);
    if constexpr (std::is_same_v<M, int>) {
        f.kind = FieldKind::Int;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.integer;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, float>) {
        f.kind = FieldKind::Float;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.number;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, bool>) {
        f.kind = FieldKind::Bool;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.flag;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, std::string>) {
        f.kind = FieldKind::Text;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.text;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, engine::Vec3>) {
        f.kind = FieldKind::Vec3;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.vector;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, std::vector<engine::Vec3>>) {
        f.kind = FieldKind::Points;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            detail::As<T>(c)->*member = v.points;
            return std::string();
        };
    } else if constexpr (std::is_same_v<M, std::vector<engine::Ref<engine::GameObject>>>) {
        f.kind = FieldKind::Objects;
        f.set = [member](engine::Component& c, const FieldValue& v) {
            auto& list = detail::As<T>(c)->*member;
            list.clear();
            for (engine::GameObject* g : v.objects) list.emplace_back(g);
            return std::string();
        };
    } else if constexpr (detail::IsRef<M>::value) {
        using Target = typename detail::IsRef<M>::Target;
        f.kind = FieldKind::Object;
        f.set = [member](engine::Component& c, const FieldValue& v) -> std::string {
            engine::GameObject* g = v.objects.empty() ? nullptr : v.objects.front();
            if constexpr (std::is_same_v<Target, engine::GameObject>) {
                detail::As<T>(c)->*member = M(g);
            } else {
                Target* t = g ? g->getComponent<Target>() : nullptr;
                if (g && !t) return "the object named has no component of the field's type";
                detail::As<T>(c)->*member = M(t);
            }
            return std::string();
        };
    } else {
        static_assert(sizeof(M) == 0, "a level field of a type the level files cannot give");
    }
    return f;
}

// A list of points that must hold at least `minPoints` of them (waypoint paths: 2).
template <class T>
LevelField PathField(std::string name, std::vector<engine::Vec3> T::*member, int minPoints) {
    LevelField f = Field(std::move(name), member);
    f.minPoints = minPoints;
    return f;
}

// A template of the registry by its name (another level file, a cube, a boss part ...). With
// `holdsFillableCubes` the template's cubes are part of the level's cube number.
template <class T>
LevelField TemplateField(std::string name, engine::Ref<engine::GameObject> T::*member,
                         bool holdsFillableCubes = false) {
    LevelField f;
    f.name = std::move(name);
    f.kind = FieldKind::Template;
    f.holdsFillableCubes = holdsFillableCubes;
    f.set = [member](engine::Component& c, const FieldValue& v) {
        detail::As<T>(c)->*member = engine::Ref<engine::GameObject>(v.objects.empty() ? nullptr : v.objects.front());
        return std::string();
    };
    return f;
}

}  // namespace levels
