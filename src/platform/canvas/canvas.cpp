/*
 * Keeps the list of canvases that Canvas::InOrder filters and sorts; each canvas joins it in
 * OnCreate and leaves it in OnDestroy.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/system/display.h"

namespace {

/// In order of creation.
std::vector<Canvas*> canvases;

}  // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder) {
  Node& node = Node::Create(std::move(name));
  node.Add<UiRect>();
  Canvas& canvas = node.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> shown = canvases;
  std::erase_if(shown, [](const Canvas* canvas) { return !canvas->Running(); });
  // Stable, so that canvases of equal order stay in their order of creation.
  std::ranges::stable_sort(shown, {}, &Canvas::sortingOrder);
  return shown;
}

float Canvas::Scale() const {
  // At least one pixel each way keeps the scale above zero. A screen of 960x1080 gives the ratio
  // (0.5, 1): 1 for MatchHeight, 0.5 for Expand.
  const Vec2 ratio = Vec2(glm::max(Display::Size(), 1)) / reference;
  return scaling == Scaling::MatchHeight ? ratio.y : std::min(ratio.x, ratio.y);
}

void Canvas::OnCreate() {
  if (!Owner().Get<UiRect>()) Owner().Add<UiRect>();
  canvases.push_back(this);
}

void Canvas::OnDestroy() { std::erase(canvases, this); }
