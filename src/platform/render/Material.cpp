/*
 * Creates shared materials; copy() duplicates colour, name and lit flag, so later changes to
 * either object leave the other alone.
 */
#include "platform/render/Material.h"

namespace engine {

Material::Material(Color color, std::string name) : color_(color), name_(std::move(name)) {}

std::shared_ptr<Material> Material::create(Color color, std::string name) {
    return std::make_shared<Material>(color, std::move(name));
}

std::shared_ptr<Material> Material::copy() const { return std::make_shared<Material>(*this); }

}  // namespace engine
