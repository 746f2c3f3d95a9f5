#include <benchmark/benchmark.h>

#include "game/progress/progress.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "support/game_harness.h"

namespace {

/// One undrawn frame of a run in which the fists punch by themselves and the view sweeps along the wall. Frames that
/// hold a physics step are run but not counted.
void FrameLogic(benchmark::State& state) {
  GameHarness game;
  game.StartRun();
  Progress::SetLevel(UpgradeId::PunchArea, static_cast<int>(state.range(0)));
  Progress::SetLevel(UpgradeId::PunchSpeed, static_cast<int>(state.range(0)));
  Progress::Apply();
  auto& body = *Scene::Find<PlayerController>();
  body.Teleport({0, 0.02f, 1.8f}, 0, 0);
  game.Run(1);
  game.Click();
  game.Click();

  const auto stepsOwed = [] { return static_cast<std::int64_t>(Time::Now() / Time::PhysicsStep); };
  const auto timeFrame = [&] {
    const auto time = static_cast<float>(Time::UnscaledNow());
    body.SetLook(45 * std::sin(0.7f * time), 25 * std::sin(1.1f * time));
    const double start = Time::Real();
    game.GetEngine().RunFrame(1.0 / 144, false);
    return Time::Real() - start;
  };
  for ([[maybe_unused]] auto iteration : state) {
    for (bool stepped = true; stepped;) {
      const std::int64_t before = stepsOwed();
      const double seconds = timeFrame();
      stepped = stepsOwed() != before;
      if (!stepped) state.SetIterationTime(seconds);
    }
  }
}
BENCHMARK(FrameLogic)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(8)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
