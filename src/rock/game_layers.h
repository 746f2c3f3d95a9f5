#pragma once

#include "platform/scene/layers.h"

/// The layers that the game puts its nodes on.
namespace GameLayer {

inline constexpr int Default = 0;
/// Reserved for things that are drawn but never aimed at.
inline constexpr int Effects = 1;
inline constexpr int FallingCharge = 2;
inline constexpr int Debris = 8;
inline constexpr int Player = 9;
/// Reserved: it counts as debris, but no cube is put on it.
inline constexpr int FreshDebris = 10;
inline constexpr int PileBox = 11;
inline constexpr int Skeleton = 12;

}  // namespace GameLayer

/// What the game's physics queries look at.
namespace QueryMask {

inline constexpr LayerBits MovingDebris = LayersOf(GameLayer::Debris, GameLayer::FreshDebris);
inline constexpr LayerBits Debris = MovingDebris | LayersOf(GameLayer::PileBox);

/// All but debris and the player: what the body walks on and the fists hit.
inline constexpr LayerBits World = ~(Debris | LayersOf(GameLayer::Player));
/// The world without falling charges: what takes a charge, hides a glow and bounces a chip.
inline constexpr LayerBits Scenery = World & ~LayersOf(GameLayer::FallingCharge);
/// What the interaction ray meets.
inline constexpr LayerBits Usable = World & ~LayersOf(GameLayer::Effects);
/// What blocks the vacuum's line of sight.
inline constexpr LayerBits Solid = Scenery & ~LayersOf(GameLayer::Effects);
inline constexpr LayerBits SolidOrDebris = Solid | Debris;
/// What an explosion looks at for bodies to push.
inline constexpr LayerBits Blastable = Scenery | Debris;

}  // namespace QueryMask
