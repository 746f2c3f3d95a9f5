#pragma once

#include <array>
#include <string_view>

/// The kinds of rock, by tier. `VoxelWall` derives from this, so all of it is spelt `VoxelWall::Granite` and so on.
struct RockLayers {
  static constexpr int Concrete = 1;
  static constexpr int Brick = 2;
  static constexpr int Clay = 3;
  static constexpr int Limestone = 4;
  static constexpr int Sandstone = 5;
  static constexpr int Granite = 6;
  static constexpr int Basalt = 7;
  static constexpr int Obsidian = 8;
  static constexpr int Lining = 9;
  static constexpr int Plate = 10;
  /// Steel, which nothing breaks.
  static constexpr int Bedrock = 11;

  /// The hardest tier that counts as rock.
  static constexpr int MaxTier = Obsidian;
  /// Debris cubes carry the tiers from 1 to this.
  static constexpr int CubeKinds = Plate;
  /// The share of a blow's damage that reaches rock which it does not grip.
  static constexpr float UnderGrip = 0.03f;

  struct Layer {
    std::string_view name;
    float hp = 0;
    /// The money factor of one cube.
    float value = 0;
    /// Multiplies the worth of the finds buried in it.
    int finds = 1;
    /// The power level whose punch grips it.
    int needPower = 0;
  };

  static constexpr std::array<Layer, Bedrock + 1> Layers{{
      {"", 0, 0, 1, 0},
      {"CONCRETE", 1, 1, 1, 0},
      {"OLD BRICK", 2, 1, 2, 0},
      {"PACKED CLAY", 3, 1, 3, 1},
      {"LIMESTONE", 10, 2, 3, 2},
      {"SANDSTONE", 35, 2, 5, 4},
      {"GRANITE", 95, 4.5f, 8, 6},
      {"BASALT", 240, 5.25f, 11, 7},
      {"OBSIDIAN", 600, 6, 15, 8},
      {"OLD LINING", 3, 3, 1, 0},
      {"IRON PLATE", 3, 5, 1, 0},
      {"SOLID STEEL", 1e9f, 0, 1, 0},
  }};

  /// The cells of each tier's layer, by tier. Obsidian fills whatever lies deeper, whatever its entry says.
  static constexpr std::array<int, MaxTier + 1> DefaultThickness{0, 3, 3, 5, 6, 7, 8, 8, 7};

  // Any tier may be asked for: it is clamped to the table.
  static int TierNeed(int tier);
  static std::string_view TierName(int tier);
  static float TierValue(int tier);
  // These two answer for obsidian beyond it.
  static float TierHp(int tier);
  static int TierFinds(int tier);

  /// A blow of this damage does its full harm to the tier.
  static bool Grips(float damage, int tier);
};
