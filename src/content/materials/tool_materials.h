#pragma once

/// For the fists "FX/AimRing", "FX/AimCenter" and "FX/AimThrough"; for the machines "FX/Cone", "FX/Streak" and
/// "FX/ShredderDust"; and "FX/Ghost", "FX/XRay", "FX/Outline" and "FX/OutlineMask".
void DefineToolMaterials();
