#pragma once

/// Carries the scene's "TunnelFloor" and "Ceiling" on to the edge of the world, in their own materials.
void ExtendSlabs();
