#pragma once

class btPersistentManifold;
struct btContactSolverInfo;

/// How touching solids answer each other.
namespace ContactRules {

const btContactSolverInfo& SolverSettings();
/// Gives each contact point its friction, bounce and limit on pushing apart, in place of Bullet's own.
void Apply(btPersistentManifold& manifold);

}  // namespace ContactRules
