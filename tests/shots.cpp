// Retakes the pictures at the head of the README, through the real game at 1280 x 720.
// usage: tarnholt_shots FOLDER

#include <cstdio>
#include <filesystem>

#include "game/run/game_session.h"
#include "platform/system/files.h"
#include "support/game_harness.h"
#include "support/menu_steps.h"
#include "ui/screens/note_reader.h"

namespace {

constexpr int Quality = 75;

// Reports the outcome on stderr and returns it, so that main can go on to the other pictures after
// a failed write and still end with 1.
bool Take(Harness& game, const std::filesystem::path& file) {
  const bool written = static_cast<bool>(Files::WriteAtomically(file, EncodeJpeg(game.Draw(), Quality)));
  std::fprintf(stderr, "%s %s\n", written ? "took" : "could not write", file.c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // Made absolute before the game starts, so the pictures' place no longer depends on the working
  // folder.
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  GameHarness game;
  bool ok = true;

  WaitForTitle(game);
  game.Run(1);
  ok &= Take(game, folder / "title.jpg");

  game.StartRun(0, GameSession::GeneratedWorld);
  game.Run(1.5);
  ok &= Take(game, folder / "cell.jpg");

  FaceTheRock(game);
  // The button stays down until the picture is taken, which catches the fists at work.
  game.Press(MouseButton::Left);
  game.Run(2.35);
  ok &= Take(game, folder / "punch.jpg");
  game.Release(MouseButton::Left);

  // StartRun has put the opening note away, so it is shown again here.
  NoteReader::ShowIntro();
  game.Run(3.5);
  ok &= Take(game, folder / "note.jpg");
  return ok ? 0 : 1;
}
