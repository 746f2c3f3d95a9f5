#pragma once

class DebrisBodies;
class RestPiles;

/// Turns the bodies that have lain still for a moment into rest records, and returns those that fell out of the world.
void Settle(DebrisBodies& bodies, RestPiles& piles);
/// Lays up to `wanted` slow bodies that lie on something to rest, without waiting for them to be still.
void RestEarly(DebrisBodies& bodies, RestPiles& piles, int wanted);
