#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"

/// Makes an element grow and warm up under the pointer, in real time.
class UiHover final : public PointerListener {
 public:
  /// A hover whose target is the element itself.
  static UiHover& On(UiRect& element, float scale, Graphic* tint = nullptr);

  void OnPointerEnter() override { over = true; }
  void OnPointerExit() override { over = false; }
  void OnUpdate() override;
  void OnDisable() override;

  /// What grows. The hover owns its scale, and applies its pops too.
  Ref<UiRect> target;
  float scale = 1.04f;
  /// An overlay that fades in.
  Ref<Image> highlight;
  /// Goes from white to `tintColor`.
  Ref<Graphic> tint;
  Color tintColor{1, 0.93f, 0.72f, 1};

 private:
  void Apply();

  bool over = false;
  /// 0..1, on its way to `over`.
  float k = 0;
};
