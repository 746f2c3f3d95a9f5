#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"
#include "rock/walls/rock_layers.h"
#include "rock/walls/voxel_grid.h"

class ChunkViews;
class DebrisPool;
class Material;
class VoxelWall;

/// A cell of some wall, or nothing.
struct WallCell {
  VoxelWall* wall = nullptr;
  IVec3 voxel;

  explicit operator bool() const { return wall != nullptr; }
};

/// What a punch or a blast did.
struct PunchResult {
  /// Cells emptied, by damage or because they lost their support.
  int broken = 0;
  /// Cells damaged and left solid.
  int cracked = 0;
  /// Of the damaged cells; 0 when there are none.
  int hardestTier = 0;
  /// Steel cells struck.
  int bedrock = 0;
};

/// One wall of rock: a grid of cells that is generated, drawn, collided with, punched and blasted. Its node stands at
/// the grid's least corner and is neither turned nor scaled; the prison cell lies around the world's origin.
class VoxelWall final : public Component, public RockLayers {
 public:
  static constexpr float VoxelSize = 0.125f;
  /// Cells along a chunk's edge.
  static constexpr int ChunkSize = 16;
  /// Every wall is stretched to this depth, in cells and in metres.
  static constexpr int DepthVoxels = 216;
  static constexpr float TotalDepth = DepthVoxels * VoxelSize;
  /// The least and the most metres a second at which a plain punch throws a cube.
  static constexpr std::array<float, 2> LaunchSpeed{0.9f, 1.3f};

  using PunchResult = ::PunchResult;

  struct Blow {
    /// To each cell of the footprint.
    float damage = 1;
    /// Empty for `PunchPattern`.
    std::span<const IVec2> pattern = {};
    /// How many cells behind a broken one its surplus damage may break.
    int penetrate = 0;
    /// A factor on the speed of the cubes, above 0.
    float launch = 1;
    /// When above 0, decides in place of `damage` which rock the blow grips.
    float fist = 0;
  };

  /// What draws one chunk of 16 cells each way and collides for it.
  struct ChunkView;

  /// The two axes that span a face, and its normal.
  struct FaceAxes {
    IVec3 u;
    IVec3 v;
    IVec3 n;
  };

  /// In order of creation.
  static inline std::vector<VoxelWall*> All;
  /// Keeps walls from generating and meshing themselves when they start.
  static inline bool DeferredBuild = false;
  /// The footprint of a punch, as offsets on the struck face.
  static inline std::vector<IVec2> PunchPattern{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

  /// The outer material draws the grid's own faces, the inner one those that digging has laid bare.
  VoxelWall(IVec3 cells, std::shared_ptr<Material> outer, std::shared_ptr<Material> inner);
  ~VoxelWall() override;

  /// The first wall whose grid holds the point, and the cell there, solid or not.
  static WallCell At(Vec3 world);
  static bool SolidAt(Vec3 world);

  // Where the wall stands.

  IVec3 Size() const { return size; }
  Vec3 Position() const { return position; }
  Bounds WorldBounds() const { return {position, position + Vec3(size) * VoxelSize}; }
  Vec3 VoxelCenter(IVec3 v) const { return position + (Vec3(v) + 0.5f) * VoxelSize; }
  /// May lie outside the grid.
  IVec3 WorldToVoxel(Vec3 world) const { return FloorToInt((world - position) / VoxelSize); }
  /// 0 for x or 2 for z: the axis along which the rock grows deeper.
  int DepthAxis() const { return depthAxis; }
  /// The index along the depth axis of the cells this far behind the room face.
  int DepthIndex(int depth) const { return depthFrom == 0 ? depth : depthFrom - depth; }
  /// The unit step from the rock towards the room.
  IVec3 TowardRoom() const;

  // Its cells. Outside the grid they are empty, of tier 1 and have 0 of 1 hit points.

  bool InBounds(IVec3 v) const { return CellBox{IVec3(0), size - 1}.Contains(v); }
  int Index(IVec3 v) const { return grid.Index(v); }
  bool Solid(IVec3 v) const { return grid.Solid(v); }
  /// Counts the solid cells from a to b, both included.
  int SolidIn(IVec3 a, IVec3 b) const;
  /// An emptied cell keeps its tier.
  int TierOf(IVec3 v) const;
  float HpOf(IVec3 v) const;
  float MaxHpOf(IVec3 v) const;
  const VoxelGrid& Grid() const { return grid; }
  /// Fixed to the world: steel, and the cells of the wall's back and ends.
  bool Anchored(IVec3 v) const;

  // Building. Between `Generate` and `BuildMeshes` edits are cheap, and are not recorded for the save.

  /// Replaces the grid. `layers` gives the thickness in cells of each tier.
  void Generate(std::span<const int> layers, float seedOffset);
  void BuildMeshes();
  bool Built() const { return built; }

  // Edits that make no cubes and open no room.

  /// With no hit points the cell is empty.
  void SetVoxel(IVec3 v, int material, float hitPoints);
  /// Empties the cells from a to b, steel too.
  void Carve(IVec3 a, IVec3 b);
  /// Empties those of the cells that are not steel.
  void ClearVoxels(std::span<const IVec3> cells);

  /// Breaking this cell will open the hidden room. Steel and empty cells take no mark.
  void MarkRoomEdge(IVec3 v, int room);
  bool IsRoomEdge(IVec3 v) const;

  // Aiming.

  static FaceAxes Axes(Vec3 normal);
  /// The solid cell just behind a point of the surface.
  std::optional<IVec3> TryGetHitVoxel(Vec3 point, Vec3 normal) const;
  /// The exposed cells that a punch at `center` would strike. An empty pattern means `PunchPattern`.
  std::vector<IVec3> GetPunchFootprint(IVec3 center, Vec3 normal, std::span<const IVec2> pattern = {}) const;
  /// The cell behind the point, solid or not, provided that a punch there would strike anything.
  std::optional<IVec3> TryGetAreaVoxel(Vec3 point, Vec3 normal) const;
  /// The first wall on which `TryGetAreaVoxel` succeeds, asking the preferred one (which may be null) first.
  static WallCell FindAreaTarget(Vec3 point, Vec3 normal, VoxelWall* preferred);

  // Breaking. Rock left without support falls too. Without a debris pool no cubes are made.

  PunchResult Punch(IVec3 center, Vec3 normal, DebrisPool* debris, const Blow& blow);
  /// The damage falls linearly to nothing at the radius. `dust` is the chance that a broken cell leaves no cube.
  static PunchResult Blast(Vec3 centre, float radius, float damage, DebrisPool* debris, float dust);
  PunchResult BlastHere(Vec3 centre, float radius, float damage, DebrisPool* debris, float dust);

  // Saving.

  /// The chunks changed since the wall was built or restored from a save, in the order of their first change.
  const std::vector<IVec3>& ModifiedChunks() const { return modified; }
  /// Copies the hit points of the chunk's cells inside the grid, x fastest, and returns how many: at most 4,096.
  int ReadChunk(IVec3 chunk, std::span<float> buffer) const { return ReadChunk(grid, chunk, buffer); }
  /// As above, from a copy of a wall's grid, on any thread.
  static int ReadChunk(const VoxelGrid& grid, IVec3 chunk, std::span<float> buffer);
  /// Restores what `ReadChunk` gave. An old save knows only which cells are empty: the others come back intact.
  void WriteChunk(IVec3 chunk, std::span<const float> hitPoints, bool oldSave);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  class Breakage;

  void StretchToWorldDepth();
  /// Empties a cell and drops its room edge mark without opening the room.
  void Remove(IVec3 v);
  /// Empties every lump beside the broken cells that has lost its support, and returns its cells.
  std::vector<IVec3> DropUnsupported(std::span<const IVec3> broken);
  void BreakEdge(IVec3 v);
  void MarkModified(IVec3 chunk);
  void MarkDirty(IVec3 v);
  void FlushDirty();

  IVec3 size;
  Vec3 position;
  int depthAxis = 0;
  /// The index along the depth axis of the cells that face the room.
  int depthFrom = 0;
  std::shared_ptr<Material> outerMaterial;
  std::shared_ptr<Material> innerMaterial;

  VoxelGrid grid;
  /// From cell index to hidden room.
  std::unordered_map<int, int> edgeRoom;
  std::vector<IVec3> modified;
  /// Null until the first `BuildMeshes`.
  std::unique_ptr<ChunkViews> chunks;
  bool built = false;
};
