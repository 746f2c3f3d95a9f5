#pragma once

/// "Rock/Outer", "Rock/Inner", "Rock/Cube", "Rock/Floor" and "Rock/Ceiling", and for the rock's particles
/// "FX/RockChips", "FX/RockDust", "FX/FireAdd" and "FX/SparkAdd".
void DefineRockMaterials();
