#pragma once

/// The player's things: "Models/ArmRight" and "Models/ArmLeft" with the material "Models/Arm", "Models/Vacuum0" to
/// "Models/Vacuum5", "Models/Shredder", "Props/Dynamite" and "Props/C4" with materials of the same names, and the
/// material "Props/C4Label".
void DefineEquipment();
