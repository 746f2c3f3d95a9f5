#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <array>
#include <span>
#include <vector>

#include "platform/physics/internal/solid.h"
#include "platform/scene/layers.h"

/// Every solid that can be hit: where each is, and which touch.
class CollisionSpace {
 public:
  CollisionSpace();
  ~CollisionSpace();

  void Add(Solid& solid);
  /// The solid may be freed at once. What rested on it wakes in the next step.
  void Remove(Solid& solid);
  /// After physics moved it.
  void Track(Solid& solid);
  /// After the game moved or reshaped it: its contacts are void, and what is next to it wakes.
  void Disturb(Solid& solid);

  void SetLayersCollide(int a, int b, bool collide);
  LayerBits LayersHitBy(int layer) const { return matrix[layer]; }
  bool MayCollide(const Solid& a, const Solid& b) const;

  /// Brings the contact points up to date. Some manifolds are empty.
  std::span<btPersistentManifold*> FindContacts();

  /// Calls `visit(Solid&)` for at least those solids on the layers that reach into the region.
  template <class Visit>
  void ForEachSolid(const Region& region, LayerBits layers, Visit&& visit) const {
    for (const btDbvt& tree : broadphase.m_sets) {
      region.ForEachLeaf(tree.m_root, [&](const btDbvtNode& leaf) {
        Solid* solid = SolidOf(*static_cast<const btDbvtProxy*>(leaf.data));
        if (solid && HasLayer(layers, solid->layer)) visit(*solid);
      });
    }
  }

  /// Calls `visit(const OrientedBox&, const Solid&)` for the boxes in the region that may stop the mover.
  template <class Visit>
  void ForEachObstacle(const Solid& mover, const Region& region, Visit&& visit) const {
    ForEachSolid(region, LayersHitBy(mover.layer), [&](const Solid& solid) {
      if (&solid == &mover || !MayCollide(mover, solid)) return;
      solid.ForEachBox(region, [&](const OrientedBox& box) { visit(box, solid); });
    });
  }

  /// Finds the fixed solids that Bullet still keeps in its tree of moving ones. Holds until the game next runs.
  void NoteUnsettled();

  /// The same for fixed solids only, without walking the tree of moving ones, which is where nearly all bodies are.
  /// Needs `NoteUnsettled` since the game last ran.
  template <class Visit>
  void ForEachFixedObstacle(const Solid& mover, const Region& region, Visit&& visit) const {
    const LayerBits layers = LayersHitBy(mover.layer);
    const auto visitLeaf = [&](const btDbvtNode& leaf) {
      const Solid* solid = SolidOf(*static_cast<const btDbvtProxy*>(leaf.data));
      if (!solid || solid->motion || !HasLayer(layers, solid->layer) || solid == &mover || !MayCollide(mover, *solid))
        return;
      solid->ForEachBox(region, [&](const OrientedBox& box) { visit(box, *solid); });
    };
    for (const btDbvtProxy* proxy : unsettled) region.ForEachLeaf(proxy->leaf, visitLeaf);
    region.ForEachLeaf(broadphase.m_sets[btDbvtBroadphase::FIXED_SET].m_root, visitLeaf);
  }

 private:
  /// Null once the solid is removed.
  static Solid* SolidOf(const btBroadphaseProxy& proxy) { return static_cast<Solid*>(proxy.m_clientObject); }

  bool Disturbed(const Solid& solid) const { return solid.disturbedAt == step; }
  /// Forgets the contacts that the game has made void since the last step, and the pairs that have parted.
  void ReviewPairs();
  void PurgeRemoved();
  void Collide(btBroadphasePair& pair);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  std::vector<btBroadphaseProxy*> removed;
  /// Fixed solids that were added, moved or reshaped too lately for Bullet to have moved them to its fixed tree.
  std::vector<const btDbvtProxy*> unsettled;
  std::array<LayerBits, 32> matrix;
  int step = 0;
};
