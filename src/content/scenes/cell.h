#pragma once

/// Adds what both scenes stand in: the four walls of rock, "TunnelFloor", "Ceiling" and the debris pool.
void AssembleCell();
