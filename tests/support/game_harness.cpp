/*
 * Runs the harness with the game's own start-up and wraps the waits that tests of runs and saves
 * need. Starting or continuing a run steps frames until the fade ends, while waiting for writes
 * steps none and only watches the clock.
 */
#include "support/game_harness.h"

#include <thread>

#include "content/startup.h"
#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/save/save_system.h"
#include "ui/screens/note_reader.h"

namespace {

Harness::Options WithGameStartup(Harness::Options options) {
  options.startup = GameStartup();
  return options;
}

}  // namespace

GameHarness::GameHarness(Options options) : Harness(WithGameStartup(std::move(options))) {}

// Runs before the base class shuts the engine down and deletes its folder, so no write is still
// under way then.
GameHarness::~GameHarness() { FinishWrites(); }

void GameHarness::StartRun(int slot, int world) {
  GameSession::NewGame(slot, world, "Test");
  FinishFade();
  if (NoteReader::Open()) NoteReader::Close();
}

bool GameHarness::ContinueRun(int slot) {
  const bool requested = GameSession::Continue(slot);
  FinishFade();
  // An accepted request is not enough: the run must also be playing after the fade.
  return requested && GameSession::Playing();
}

void GameHarness::FinishFade() {
  if (!RunUntil([] { return !SceneFader::Busy(); })) Log::Error("The change of scene never ended.");
}

void GameHarness::FinishWrites() {
  // Far beyond what a write takes on a starved machine, as a bound for one that never ends.
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  while (SaveSystem::Writing()) {
    if (std::chrono::steady_clock::now() > until) {
      Log::Error("The writes of the saves never ended.");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
