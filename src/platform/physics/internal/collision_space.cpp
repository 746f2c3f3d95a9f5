#include "platform/physics/internal/collision_space.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <utility>

#include "platform/physics/internal/motion.h"

namespace {

/// Keeps a pair, and what the solver has learnt about it, while the two part by a hair.
constexpr float PairMargin = 0.002f;
constexpr int Fixed = 1;
constexpr int Moving = 2;

bool Awake(const Solid& solid) { return solid.motion && !solid.motion->Asleep(); }

void WakeIfAsleep(const Solid* solid) {
  if (solid && solid->motion && solid->motion->Asleep()) solid->motion->Wake();
}

bool Ignores(const Solid& a, const Solid& b) {
  return !a.ignored.empty() && std::ranges::find(a.ignored, Ref(b.collider)) != a.ignored.end();
}

bool BoundsMeet(const btBroadphasePair& pair) {
  const btBroadphaseProxy& a = *pair.m_pProxy0;
  const btBroadphaseProxy& b = *pair.m_pProxy1;
  return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

btCollisionObjectWrapper Wrap(Solid& solid) {
  const btCollisionObject& object = solid.Object();
  return {nullptr, solid.Shape(), &object, object.getWorldTransform(), -1, -1};
}

}  // namespace

CollisionSpace::CollisionSpace() {
  // The default fattens each box by half a cube, which more than doubles the cost of a step.
  gDbvtMargin = 0;
  // Pairs are looked for once a step, not at each move.
  broadphase.m_deferedcollide = true;
  matrix.fill(AllLayers);
}

CollisionSpace::~CollisionSpace() {
  ReviewPairs();
  PurgeRemoved();
}

void CollisionSpace::Add(Solid& solid) {
  const Bounds extent = solid.Extent().Grown(PairMargin);
  solid.proxy =
      broadphase.createProxy(ToBullet(extent.min), ToBullet(extent.max), solid.Shape()->getShapeType(), &solid,
                             solid.motion ? Moving : Fixed, solid.motion ? Moving | Fixed : Moving, &dispatcher);
  solid.disturbedAt = step;
}

void CollisionSpace::Remove(Solid& solid) {
  if (!solid.proxy) return;
  solid.proxy->m_clientObject = nullptr;
  removed.push_back(std::exchange(solid.proxy, nullptr));
}

void CollisionSpace::Track(Solid& solid) {
  if (!solid.proxy) return;
  const Bounds extent = solid.Extent().Grown(PairMargin);
  broadphase.setAabb(solid.proxy, ToBullet(extent.min), ToBullet(extent.max), &dispatcher);
}

void CollisionSpace::Disturb(Solid& solid) {
  Track(solid);
  solid.disturbedAt = step;
}

void CollisionSpace::SetLayersCollide(int a, int b, bool collide) {
  matrix[a] = collide ? matrix[a] | LayersOf(b) : matrix[a] & ~LayersOf(b);
  matrix[b] = collide ? matrix[b] | LayersOf(a) : matrix[b] & ~LayersOf(a);
}

bool CollisionSpace::MayCollide(const Solid& a, const Solid& b) const {
  return HasLayer(matrix[a.layer], b.layer) && !Ignores(a, b) && !Ignores(b, a);
}

std::span<btPersistentManifold*> CollisionSpace::FindContacts() {
  // The broadphase drops some of the pairs that have parted, so whatever was left behind must be woken first.
  ReviewPairs();
  PurgeRemoved();
  broadphase.calculateOverlappingPairs(&dispatcher);
  btBroadphasePairArray& pairs = broadphase.m_paircache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) Collide(pairs[i]);
  ++step;
  return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void CollisionSpace::NoteUnsettled() {
  // A new proxy, or one whose bounds change, goes to the moving tree. Only after it has kept its bounds for as many
  // searches for pairs as there are stages does Bullet move it to the fixed tree. Each stage lists its proxies.
  unsettled.clear();
  for (int stage = 0; stage < btDbvtBroadphase::STAGECOUNT; ++stage) {
    for (const btDbvtProxy* proxy = broadphase.m_stageRoots[stage]; proxy; proxy = proxy->links[1]) {
      const Solid* solid = SolidOf(*proxy);
      if (solid && !solid->motion) unsettled.push_back(proxy);
    }
  }
}

void CollisionSpace::ReviewPairs() {
  btOverlappingPairCache& cache = *broadphase.m_paircache;
  btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
  // Backwards, because the last pair takes the place of one that is removed.
  for (int i = pairs.size() - 1; i >= 0; --i) {
    btBroadphasePair& pair = pairs[i];
    const Solid* a = SolidOf(*pair.m_pProxy0);
    const Solid* b = SolidOf(*pair.m_pProxy1);
    const bool gone = !a || !b;
    if (pair.m_algorithm && (gone || Disturbed(*a) || Disturbed(*b) || !MayCollide(*a, *b))) {
      WakeIfAsleep(a);
      WakeIfAsleep(b);
      cache.cleanOverlappingPair(pair, &dispatcher);
    }
    if (gone || !BoundsMeet(pair)) cache.removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, &dispatcher);
  }
}

void CollisionSpace::PurgeRemoved() {
  // Their pairs are gone. Bullet would search all the others again for each proxy, so it is shown none.
  btNullPairCache noPairs;
  btOverlappingPairCache* pairs = std::exchange(broadphase.m_paircache, &noPairs);
  for (btBroadphaseProxy* proxy : removed) broadphase.destroyProxy(proxy, &dispatcher);
  broadphase.m_paircache = pairs;
  removed.clear();
}

void CollisionSpace::Collide(btBroadphasePair& pair) {
  Solid& a = *SolidOf(*pair.m_pProxy0);
  Solid& b = *SolidOf(*pair.m_pProxy1);
  if (!BoundsMeet(pair) || !MayCollide(a, b)) return;
  if (Disturbed(a)) WakeIfAsleep(&b);
  if (Disturbed(b)) WakeIfAsleep(&a);
  if (!Awake(a) && !Awake(b)) return;

  const btCollisionObjectWrapper first = Wrap(a);
  const btCollisionObjectWrapper second = Wrap(b);
  if (!pair.m_algorithm)
    pair.m_algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&first, &second);
  pair.m_algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
}
