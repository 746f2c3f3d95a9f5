/*
 * Registers the models and materials of the player's arms, tools and charges under the paths by
 * which they are loaded. Each entry pairs a path with a function that makes the thing. A path may
 * serve twice, once for a model and once for a material, as those of the charges do.
 */
#include "content/models/equipment.h"

#include <fmt/core.h>

#include "content/models/arms.h"
#include "content/models/charges.h"
#include "content/models/kit/assembly.h"
#include "content/models/shredder_model.h"
#include "content/models/vacuum_guns.h"
#include "platform/scene/resources.h"
#include "player/explosives/charge_mount.h"
#include "player/explosives/place_tool.h"
#include "player/vacuum/vacuum.h"

namespace {

// An ordinary finish, moved to the queue that the charges share with their label.
MaterialPtr ChargeMaterial() {
  MaterialPtr material = NewFinishMaterial();
  material->state.queue = ChargeMount::Queue;
  return material;
}

}  // namespace

void DefineEquipment() {
  using Resources::Define;
  Define<Model>("Models/ArmRight", [] { return MakeArm(1); });
  Define<Model>("Models/ArmLeft", [] { return MakeArm(-1); });
  Define<Model>("Models/CarryingHands", MakeCarryingHands);
  // The hand is divided by this scale, so it must be the one by which the view shrinks the charge.
  Define<Model>("Models/HandOnDynamite", [] { return MakeHandOnDynamite(PlaceTool::HeldScale); });
  Define<Model>("Models/HandOnC4", [] { return MakeHandOnC4(PlaceTool::HeldScale); });
  for (int level = 0; level < Vacuum::ModelCount; ++level) {
    // The level is captured by value, since the loop's variable does not outlive its turn.
    Define<Model>(fmt::format("Models/Vacuum{}", level), [level] { return MakeVacuumGun(level); });
  }
  Define<Model>("Models/Shredder", MakeShredder);
  Define<Model>("Props/Dynamite", MakeDynamite);
  Define<Model>("Props/C4", MakeC4);
  Define<Material>("Models/Arm", NewFinishMaterial);
  for (const char* path : {"Props/Dynamite", "Props/C4"}) Define<Material>(path, ChargeMaterial);
  Define<Material>("Props/C4Label", MakeC4Label);
}
