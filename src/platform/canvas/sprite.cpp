/*
 * Wraps a texture in a sprite and, for a resource, reads its settings word by word from the text
 * file beside it.
 */
#include "platform/canvas/sprite.h"

#include <sstream>

#include "platform/scene/resources.h"
#include "platform/system/files.h"

SpritePtr Sprite::From(TexturePtr texture) { return std::make_shared<Sprite>(Sprite{.texture = std::move(texture)}); }

SpritePtr Sprite::Load(std::string_view path) {
  TexturePtr texture = Resources::Load<Texture>(path);
  if (!texture) return nullptr;

  SpritePtr sprite = From(std::move(texture));
  // A missing file reads as empty text, so the loop never runs and the defaults stay.
  std::istringstream file(Files::ReadAsset(std::string(path) + ".sprite").value_or(""));
  for (std::string keyword; file >> keyword;) {
    if (keyword == "border") file >> sprite->border[0] >> sprite->border[1] >> sprite->border[2] >> sprite->border[3];
    if (keyword == "pixels-per-unit") file >> sprite->pixelsPerUnit;
  }
  return sprite;
}
