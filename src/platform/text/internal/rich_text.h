#pragma once

#include <optional>
#include <vector>

#include "platform/text/text_layout.h"

/// A character with what the tags before it asked for.
struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
  /// Where the pen goes first, as a fraction of the box's width.
  std::optional<float> position;
  /// Shown in place of a glyph.
  const Texture* picture = nullptr;
};

std::vector<StyledCharacter> ParseRichText(const Lettering& lettering);
