#pragma once

/// "FX/Decal", which has no picture until a copy of it is given one.
void DefineWorldMaterials();
