/*
 * Stores shader properties by name, in each material and in one table of globals for the whole
 * process. Uniform asks the material first, then the globals, and ends with a default, so a
 * missing property is never an error.
 */
#include "platform/render/material.h"

namespace {
// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Vec4, std::less<>> globals;
}

MaterialPtr Material::On(const Shader* shader, DrawState state) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->state = state;
  return material;
}

MaterialPtr Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::Set(std::string_view property, float value) { Set(property, Vec4(value, 0, 0, 0)); }

// Replaces the whole property, so a texture or color set before under the same name is gone.
void Material::Set(std::string_view property, Vec4 value) { properties[std::string(property)] = {.uniform = value}; }

void Material::Set(std::string_view property, Color value) {
  // Shaders get the linear value, while GetColor returns the color exactly as it was set.
  properties[std::string(property)] = {.uniform = value.Linear(), .color = value};
}

void Material::Set(std::string_view property, TexturePtr value) {
  properties[std::string(property)] = {.texture = std::move(value)};
}

const Material::Property* Material::Find(std::string_view property) const {
  const auto found = properties.find(property);
  return found == properties.end() ? nullptr : &found->second;
}

Color Material::GetColor(std::string_view property) const {
  const Property* found = Find(property);
  return found ? found->color : Colors::Clear;
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const Property* found = Find(property);
  return found ? found->texture : nullptr;
}

Vec4 Material::Uniform(std::string_view property) const {
  if (const Property* found = Find(property)) return found->uniform;
  // A tint that nobody has set is 1 in all four components; anything else is 0.
  const bool isTint = property == "_BaseColor" || property == "_Color";
  return ShaderGlobals::Get(property).value_or(Vec4(isTint ? 1 : 0));
}

void ShaderGlobals::Set(std::string_view property, Vec4 value) { globals[std::string(property)] = value; }

std::optional<Vec4> ShaderGlobals::Get(std::string_view property) {
  const auto found = globals.find(property);
  if (found == globals.end()) return std::nullopt;
  return found->second;
}

void ShaderGlobals::Clear() { globals.clear(); }
