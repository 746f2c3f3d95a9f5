/*
 * Looks up a tier's properties in `Layers`, clamping the tier first so that none can index outside
 * the table.
 */
#include "rock/walls/rock_layers.h"

#include <algorithm>

#include "game/progress/progress.h"

namespace {

const RockLayers::Layer& Row(int tier, int highest) { return RockLayers::Layers[std::clamp(tier, 1, highest)]; }

}  // namespace

int RockLayers::TierNeed(int tier) { return Row(tier, Bedrock).needPower; }
std::string_view RockLayers::TierName(int tier) { return Row(tier, Bedrock).name; }
float RockLayers::TierValue(int tier) { return Row(tier, Bedrock).value; }
// Steel, tier 11, is read as obsidian here: 600 hit points, not 1e9.
float RockLayers::TierHp(int tier) { return Row(tier, MaxTier).hp; }
int RockLayers::TierFinds(int tier) { return Row(tier, MaxTier).finds; }

bool RockLayers::Grips(float damage, int tier) { return damage >= Progress::Damage(TierNeed(tier)); }
