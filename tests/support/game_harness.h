#pragma once

#include "support/harness.h"

/// The whole game, at its title.
class GameHarness : public Harness {
 public:
  /// The start-up in the options is replaced by the game's own.
  explicit GameHarness(Options options = {});
  ~GameHarness();

  /// Starts a run on a hand-made world and puts the opening note away.
  void StartRun(int slot = 0, int world = 0);
  /// Whether a run is being played once the scene has been loaded again.
  [[nodiscard]] bool ContinueRun(int slot = 0);
  /// Steps until no change of scene is running.
  void FinishFade();
  void FinishWrites();
};
