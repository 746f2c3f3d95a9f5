#pragma once

#include "platform/scene/component.h"

class Label;
struct TextLayout;

/// Makes a label look written by hand. The wobble is seeded by the text, so a note always looks the same.
class Handwriting final : public Component {
 public:
  /// How unsteady the writer is. Angles are degrees, and lengths shares of a letter's height.
  struct Hand {
    /// Each letter for itself.
    float lean = 6.5f;
    float bounce = 0.08f;
    /// The slow wave along a line.
    float drift = 0.11f;
    float sizeJitter = 0.1f;
    float lineSlope = 1.4f;
    float inkFade = 0.32f;
  };

  /// The label's handwriting, added if it has none.
  static Handwriting& On(Label& label);

  Hand hand;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Apply(TextLayout& layout) const;

  Ref<Label> text;
};
