/*
 * Times showing the map over tunnelled walls with the rooms restored, while closing it and
 * stepping the game once run with the clock paused, so that each pass shows it anew.
 */
#include <benchmark/benchmark.h>

#include "rock/walls/voxel_wall.h"
#include "support/game_harness.h"
#include "ui/screens/map_screen.h"
#include "world/building/rooms.h"

namespace {

/// A metre-wide tunnel the whole length of each wall, every six metres.
void DigEverywhere() {
  for (VoxelWall* wall : VoxelWall::All) {
    // Turns a depth axis of 0 into 2 and 2 into 0, the horizontal axis along the wall.
    const int across = 2 - wall->DepthAxis();
    for (int at = 20; at + 8 < wall->Size()[across]; at += 48) {
      IVec3 from{0, 0, 0};
      IVec3 to{wall->Size().x - 1, 15, wall->Size().z - 1};
      from[across] = at;
      to[across] = at + 7;
      wall->Carve(from, to);
    }
  }
}

void MapDraw(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  DigEverywhere();
  for (const Rooms::Room& room : Rooms::All()) Rooms::Restore(room.id, true, true);
  for ([[maybe_unused]] auto iteration : state) {
    MapScreen::Show();
    state.PauseTiming();
    MapScreen::Close();
    game.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(MapDraw)->Unit(benchmark::kMillisecond);

}  // namespace
