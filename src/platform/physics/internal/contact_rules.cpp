/*
 * Sets how touching solids push apart, rub and bounce. `SolverSettings` holds the constants of the
 * whole solve, while `Apply` writes friction, restitution and recovery into each point of one
 * manifold, from the materials and motion of both solids. The solver reads these values, so
 * `Apply` must run after the contacts are found and before the solve.
 */
#include "platform/physics/internal/contact_rules.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>

#include <algorithm>
#include <limits>

#include "platform/core/time.h"
#include "platform/physics/internal/motion.h"
#include "platform/physics/internal/solid.h"

namespace {

constexpr int SolverIterations = 6;
/// Boxes have contacts only while they overlap, so resting ones are left this far in.
constexpr float RestingDepth = 0.001f;
/// The share of an overlap that one step undoes.
constexpr float Recovery = 0.2f;
/// Slower impacts do not bounce.
constexpr float BounceSpeed = 1;
/// Static friction holds below this.
constexpr float SlipSpeed = 0.1f;

btVector3 VelocityAt(const Solid& solid, const btVector3& point) {
  if (!solid.motion) return {0, 0, 0};
  const btRigidBody& rigid = solid.motion->rigid;
  return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
}

float DepenetrationSpeed(const Solid& solid) {
  // A fixed solid sets no limit: the largest float loses in `min`, so the moving side's limit
  // decides.
  return solid.motion ? solid.motion->setup.maxDepenetrationSpeed : std::numeric_limits<float>::max();
}

float Friction(const PhysicsMaterial& a, const PhysicsMaterial& b, bool slipping) {
  const auto kind = slipping ? &PhysicsMaterial::dynamicFriction : &PhysicsMaterial::staticFriction;
  // One material that asks for the minimum is enough to get it; otherwise 0.2 and 0.6 average to
  // 0.4.
  return a.minimumFriction || b.minimumFriction ? std::min(a.*kind, b.*kind) : (a.*kind + b.*kind) / 2;
}

}  // namespace

const btContactSolverInfo& ContactRules::SolverSettings() {
  static const btContactSolverInfo settings = [] {
    btContactSolverInfo info;
    info.m_timeStep = Time::PhysicsStep;
    info.m_numIterations = SolverIterations;
    info.m_linearSlop = RestingDepth;
    info.m_restitutionVelocityThreshold = BounceSpeed;
    return info;
  }();
  return settings;
}

void ContactRules::Apply(btPersistentManifold& manifold) {
  const Solid& a = Solid::Of(*manifold.getBody0());
  const Solid& b = Solid::Of(*manifold.getBody1());
  // Point 0 is read unchecked, so the manifold must not be empty. The slip there picks static or
  // dynamic friction for all its points.
  const btVector3& where = manifold.getContactPoint(0).getPositionWorldOnB();
  const bool slipping = VelocityAt(a, where).distance2(VelocityAt(b, where)) > SlipSpeed * SlipSpeed;
  const float friction = Friction(a.material, b.material, slipping);
  const float maxPush = std::min(DepenetrationSpeed(a), DepenetrationSpeed(b)) * Time::PhysicsStep;

  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    const float depth = -point.getDistance();
    point.m_combinedFriction = friction;
    point.m_combinedRestitution = (a.material.bounciness + b.material.bounciness) / 2;
    // The solver's own limit, `m_maxErrorReduction`, has no effect on contacts.
    point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_ERP;
    // Lowers the share so that depth times share stays within `maxPush`. If that is 0.01, a depth
    // of 0.1 would give 0.02, so its share drops to 0.1, while a depth of 0.04 keeps 0.2.
    point.m_contactERP = depth * Recovery > maxPush ? maxPush / depth : Recovery;
  }
}
