#pragma once

/// The engine's side of text.
namespace TextSystem {

/// Sets the loaders of fonts and text materials.
void Start();
/// Once a drawn frame: prepares a few of the glyphs that `Font::Warm` asked for.
void WarmGlyphs();

}  // namespace TextSystem
