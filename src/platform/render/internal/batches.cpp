/*
 * Turns loose items into a list that can be painted from front to end. The constructor puts items
 * that can join into groups of the same mesh version, material, submesh and shadow reception, and
 * passes the rest straight through. Join merges each large enough group into one item with many
 * transforms, and Sort then orders the result by queue and distance.
 */
#include "platform/render/internal/batches.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/render/internal/view.h"

namespace {

/// Fewer are better drawn singly, each with the lights that are nearest to it.
constexpr std::size_t SmallestBatch = 8;

// A batch is drawn with a single winding, taken from its first transform, so a mirrored item has
// to stay out.
bool CanJoin(const DrawItem& item) {
  return item.transforms.size() == 1 && !item.mesh->OnDemand() && IsSolid(*item.material) &&
         !Mirrors(item.transforms.front());
}

float PlaceInQueue(const DrawItem& item, Vec3 eye) {
  // Past the opaque queues the distance is negated: what is 9 m away gets -9 and comes before what
  // is 2 m away, so blending goes from back to front.
  if (item.material->state.queue > RenderQueue::LastOpaque) return -Distance(item.bounds.Center(), eye);
  const float nearest = Distance(item.bounds.ClosestPoint(eye), eye);
  // A floor is nearer than any wall, yet mostly lies behind them: the larger a thing, the later it comes.
  return item.transforms.size() == 1 ? nearest + Length(item.bounds.HalfSize()) : nearest;
}

}  // namespace

bool IsSolid(const Material& material) {
  const DrawState& state = material.state;
  // Queue and cull are copied from the state itself, so they compare equal, and every other field
  // must have its default.
  return state == DrawState{.queue = state.queue, .cull = state.cull} && state.queue <= RenderQueue::LastOpaque;
}

Batches::Batches(std::span<const DrawItem* const> items, Vec3 eye) {
  std::map<std::tuple<std::uint64_t, const Material*, int, bool>, std::vector<const DrawItem*>> kinds;
  for (const DrawItem* item : items) {
    if (CanJoin(*item)) {
      kinds[{item->mesh->Version(), item->material, item->submesh, item->receivesShadows}].push_back(item);
    } else {
      batches.push_back(*item);
    }
  }
  for (const auto& [kind, alike] : kinds) Join(alike);
  Sort(eye);
}

void Batches::Join(std::span<const DrawItem* const> alike) {
  if (alike.size() < SmallestBatch) {
    for (const DrawItem* item : alike) batches.push_back(*item);
    return;
  }
  DrawItem& batch = batches.emplace_back(*alike.front());
  std::vector<Mat4>& transforms = joinedTransforms.emplace_back();
  transforms.reserve(alike.size());
  for (const DrawItem* item : alike) {
    transforms.push_back(item->transforms.front());
    batch.bounds.Enclose(item->bounds);
  }
  // The span stays good because a deque doesn't move its vectors as it grows, and this one is not
  // touched again.
  batch.transforms = transforms;
}

void Batches::Sort(Vec3 eye) {
  std::vector<std::tuple<int, float, std::size_t>> order;
  order.reserve(batches.size());
  for (const DrawItem& batch : batches) {
    // The index comes last in the tuple, so it settles ties and equal items keep their order.
    order.emplace_back(batch.material->state.queue, PlaceInQueue(batch, eye), order.size());
  }
  std::ranges::sort(order);

  std::vector<DrawItem> sorted;
  sorted.reserve(batches.size());
  for (const auto& [queue, place, index] : order) sorted.push_back(batches[index]);
  batches = std::move(sorted);
}
