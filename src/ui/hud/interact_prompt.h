#pragma once

#include <optional>
#include <string>

class Image;
class Label;
class UiRect;

/// The slip under the crosshair that names what E, and perhaps F, would do.
class InteractPrompt {
 public:
  explicit InteractPrompt(UiRect& canvas);

  /// May be called in every frame.
  void Show(const std::string& verb, const std::optional<std::string>& verb2);
  void Hide();

 private:
  void LayOut();

  Image& strip;
  UiRect& cap;
  Label& label;
  UiRect& cap2;
  Label& label2;
};
