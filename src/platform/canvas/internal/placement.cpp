/*
 * Walks the elements of the running canvases, parents before children, and hands each graphic that
 * it visits a Placement built up on the way down. The placement is passed by value, so what a
 * group or a clipping element changes holds for its own branch and never reaches its siblings.
 */
#include "platform/canvas/internal/placement.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/canvas/canvas.h"

namespace {

Rect Overlap(Rect a, Rect b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rectangles that do not meet give an empty one, not a negative size.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void Walk(const UiRect& element, Placement here, const std::function<void(Graphic&, const Placement&)>& visit) {
  const Node& node = element.Owner();
  if (const auto* group = node.Get<CanvasGroup>(); group && group->Running()) {
    here.alpha *= group->alpha;
    here.catchesPointer &= group->catchesPointer;
  }
  if (auto* graphic = node.Get<Graphic>(); graphic && graphic->Running()) visit(*graphic, here);
  // Set after the visit, so an element's clipping cuts those below it but not its own graphic.
  if (element.clips) here.clip = Overlap(element.ScreenRect(), here.clip.value_or(element.ScreenRect()));

  for (const Node* childNode : node.Children()) {
    const UiRect* child = childNode->Active() ? childNode->Get<UiRect>() : nullptr;
    // Ends the whole branch: elements below a plain node are not reached.
    if (!child) continue;
    Placement below = here;
    below.area = child->AreaWithin(here.area);
    below.toScreen = here.toScreen * child->ToParent(here.area);
    Walk(*child, below, visit);
  }
}

}  // namespace

bool Placement::ContainsPixel(Vec2 pixel) const {
  return (!clip || clip->Contains(pixel)) &&
         area.Contains(TransformPoint(glm::affineInverse(toScreen), Vec3(pixel, 0)));
}

void ForEachGraphic(const std::function<void(Graphic&, const Placement&)>& visit) {
  for (const Canvas* canvas : Canvas::InOrder()) {
    const UiRect& root = canvas->Box();
    Walk(root, {.area = root.Area(), .toScreen = root.ToScreen(), .catchesPointer = canvas->catchesPointer}, visit);
  }
}
