#pragma once

#include <string>

#include "platform/render/model.h"
#include "platform/scene/node.h"
#include "support/harness.h"
#include "world/building/world_builder.h"

/// A box of that size as a model, well off its own origin so that fitting has something to undo.
ModelPtr BoxModel(std::string name, Vec3 size);

/// The cell with a world builder and box-shaped treasures: no player, no catalogue and no world yet.
struct BareWorld {
  explicit BareWorld(const Harness::Options& options = {});

  /// Builds a copy of the definition.
  void Build(const WorldDef& world) { builder->Build(std::make_shared<WorldDef>(world)); }

  Harness harness;
  Ref<WorldBuilder> builder;
};
