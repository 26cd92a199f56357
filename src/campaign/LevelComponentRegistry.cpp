/*
 * Plain lookups over the component table, by exact name, used while a level file is turned into
 * objects.
 */
#include "campaign/LevelComponentRegistry.h"

namespace levels {

std::string_view KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "a whole number";
        case FieldKind::Float: return "a number";
        case FieldKind::Bool: return "true or false";
        case FieldKind::Text: return "a text";
        case FieldKind::Vec3: return "[x, y, z]";
        case FieldKind::Points: return "a list of [x, y, z]";
        case FieldKind::Object: return "the path of an object of the file";
        case FieldKind::Objects: return "a list of paths of objects of the file";
        case FieldKind::Template: return "the name of a template";
    }
    // Reached only by a value outside the listed kinds.
    return "?";
}

// The pointer leads into this type's own list, so it lasts only as long as that list is unchanged;
// null means no such field.
const LevelField* ComponentType::field(std::string_view fieldName) const {
    for (const LevelField& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// The first entry of that name wins, and null means the type is unknown.
const ComponentType* FindComponentType(std::string_view typeName, const ComponentTable& table) {
    for (const ComponentType& t : table)
        if (t.name == typeName) return &t;
    return nullptr;
}

}  // namespace levels
