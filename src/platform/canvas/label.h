#pragma once

#include <string>

#include "platform/canvas/graphic.h"
#include "platform/core/event.h"
#include "platform/render/material.h"
#include "platform/text/text_layout.h"

/// Text on a canvas. Set the fields of `Lettering` at any time: it is laid out again only when they or its box have
/// changed. It may run past its box.
class Label final : public Graphic, public Lettering {
 public:
  /// On a new element. It does not catch the pointer.
  static Label& Create(UiRect& parent, std::string name);

  /// Always up to date, in the coordinates of the element's `Area`.
  const TextLayout& Layout();
  /// Of the longest line, neither wrapped nor shrunk.
  float PreferredWidth() const { return PreferredWidthOf(*this); }
  /// As it is drawn: after wrapping and automatic sizing.
  Vec2 DrawnSize() { return Layout().bounds.Size(); }

  void Paint(Painter& painter, Rect area) override;
  void OnDisable() override { cache.Forget(); }

  /// A text material resource; null for plain lettering.
  MaterialPtr material;
  /// Raised once for each fresh layout, before it is drawn. A handler may move and fade the glyphs.
  Event<TextLayout&> LaidOut;

 private:
  const TextLayout& LayoutIn(Rect area);

  CachedLayout cache;
};
