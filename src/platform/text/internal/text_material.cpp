/*
 * Builds materials from small text files: the shader line picks the shader, and each later line
 * sets one uniform on a new alpha-blended material.
 */
#include "platform/text/internal/text_material.h"

#include <sstream>

#include "platform/scene/resources.h"
#include "platform/system/files.h"

MaterialPtr PlainTextMaterial() { return Resources::Load<Material>("Fonts/Plain"); }

MaterialPtr LoadTextMaterial(std::string_view path) {
  std::istringstream file(Files::ReadAsset(std::string(path) + ".material").value_or(""));
  std::string keyword;
  std::string shader;
  // A file that cannot be read counts as empty, so it gives null here too.
  if (!(file >> keyword >> shader) || keyword != "shader") return nullptr;

  MaterialPtr material = Material::On(Shader::Find(shader), DrawState::Transparent(Blend::Alpha));
  material->name = path;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string uniform;
    Color value;
    if (!(words >> uniform >> value.r)) continue;
    // "_Tint 1 0 0 1" sets a colour; with fewer than four numbers, only the first is set.
    if (words >> value.g >> value.b >> value.a) {
      material->Set(uniform, value);
    } else {
      material->Set(uniform, value.r);
    }
  }
  return material;
}
