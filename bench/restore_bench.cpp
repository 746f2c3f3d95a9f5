#include <benchmark/benchmark.h>

#include "game/save/save_system.h"
#include "game/save/saved_run.h"
#include "platform/core/time.h"
#include "platform/system/files.h"
#include "rock/debris/debris_pool.h"
#include "support/game_harness.h"

namespace {

/// Saves that no run makes, each pressing on one cost of a continue.
enum Heap {
  OneSpotRubble,
  OneSpotBodies,
  OneSpotTreasures,
  ManyChunks,
  /// Eight to every cell as large as a cube, side by side.
  PackedBodies,
  /// Apart from each other, in a block over the cell's floor.
  SpreadBodies,
  CarriedTreasures,
};

constexpr Vec3 Spot{0, 0.5f, 0};

void PutPose(ByteWriter& out, Vec3 position = Spot) {
  SaveSystem::Write(out, position);
  SaveSystem::Write(out, Quat(1, 0, 0, 0));
}

/// The `i`th of cubes laid out in rows of 100 and layers of 10,000, `apart` from each other.
Vec3 InBlock(int i, float apart) {
  return Vec3(i % 100 - 50, i / 10'000, i / 100 % 100 - 50) * apart + Vec3(0, 0.1f, 0);
}

Vec3 PlaceOf(Heap heap, int i) {
  switch (heap) {
    case PackedBodies: return InBlock(i / 8, DebrisPool::UsualScale) + Vec3(0.001f * static_cast<float>(i % 8));
    case SpreadBodies: return InBlock(i, 0.15f);
    default: return Spot;
  }
}

std::string BodyOf(Heap heap, int count) {
  SaveSystem::Writer body;
  switch (heap) {
    case OneSpotRubble:
    case OneSpotBodies:
    case PackedBodies:
    case SpreadBodies:
      body.Section(SaveTag::Debris, [&](ByteWriter& out) {
        out.Count(count);
        for (int i = 0; i < count; ++i) {
          PutPose(out, PlaceOf(heap, i));
          out.Byte(110);
          out.Byte(heap == OneSpotRubble ? 1 : SavedRun::MovingBit | 1);
        }
      });
      break;
    case OneSpotTreasures:
    case CarriedTreasures:
      body.Section(SaveTag::Valuables, [&](ByteWriter& out) {
        out.Count(count);
        for (int i = 0; i < count; ++i) {
          out.String("");
          out.String("GOLD BAR");
          out.Byte(heap == CarriedTreasures ? 2 : 1);
          PutPose(out);
        }
      });
      break;
    case ManyChunks:
      body.Section(SaveTag::Walls, [&](ByteWriter& out) {
        out.Count(1);
        out.String("WallNorth");
        out.Count(count);
        for (int i = 0; i < count; ++i) {
          for (const int at : {i, 0, 0}) out.Int32(at);
          out.Count(0);
        }
      });
      break;
  }
  return std::move(body).ToArray();
}

/// A continue from the title, of a save with `count` of one thing, and the real time of two seconds of play after it.
void SaveRestore(benchmark::State& state) {
  const auto heap = static_cast<Heap>(state.range(0));
  GameHarness game;
  const std::string file = SaveSystem::Pack({.worldId = "cellblock"}, BodyOf(heap, static_cast<int>(state.range(1))));
  for (auto _ : state) {
    if (!Files::MakeFolder(SaveSystem::Folder()) || !Files::WriteAtomically(SaveSystem::FileOf(0), file)) {
      state.SkipWithError("the save could not be written");
    }
    const double began = Time::Real();
    // A save that holds more than the world can is refused, and that is timed too.
    state.counters["continued"] = game.ContinueRun(0);
    state.SetIterationTime(Time::Real() - began);
    const double played = Time::Real();
    game.Run(2);
    state.counters["playMs"] = (Time::Real() - played) * 1000;
  }
}

/// Listing a slot whose header holds a name of `range(0)` bytes.
void SaveListLongName(benchmark::State& state) {
  GameHarness game;
  const std::string name(state.range(0), 'x');
  if (!Files::MakeFolder(SaveSystem::Folder()) ||
      !Files::WriteAtomically(SaveSystem::FileOf(0), SaveSystem::Pack({.worldId = "cellblock", .name = name}, ""))) {
    state.SkipWithError("the save could not be written");
  }
  for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::Peek(0)->Title(0));
}

BENCHMARK(SaveRestore)
    ->ArgsProduct({{OneSpotRubble, OneSpotBodies}, {1000, 2000, 10'000}})
    ->ArgsProduct({{OneSpotTreasures}, {1000}})
    ->ArgsProduct({{ManyChunks}, {300'000}})
    ->ArgsProduct({{PackedBodies}, {5000, 20000, 100000, 524288, 1 << 20}})
    ->ArgsProduct({{SpreadBodies}, {20'000}})
    ->ArgsProduct({{CarriedTreasures}, {1024}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaveListLongName)->Arg(5 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
