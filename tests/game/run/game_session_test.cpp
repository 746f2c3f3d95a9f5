/*
 * Plays whole sessions through the harness and checks what a run leaves behind when it starts,
 * ends or cannot start. The tests act through GameSession or plant a file in slot 0, then judge by
 * events, the saved header, the active scene and the log. Starting and leaving a run go through a
 * scene fade, so a test lets the fade end before it looks at the outcome.
 */
#include "game/run/game_session.h"

#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/progress/wallet.h"
#include "game/run/scene_fader.h"
#include "game/save/save_bytes.h"
#include "game/save/save_system.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/preferences.h"
#include "support/game_harness.h"

namespace {

class Session : public testing::Test {
 protected:
  // A failed ASSERT returns from this helper alone; the test that called it runs on.
  static void PutInSlot(std::string_view file) {
    ASSERT_TRUE(Files::MakeFolder(SaveSystem::Folder()));
    ASSERT_TRUE(Files::WriteAtomically(SaveSystem::FileOf(0), file));
  }

  bool ReturnsToTitle() {
    return game.RunUntil([] { return !SceneFader::Busy() && Scene::ActiveName() == "Menu"; }, 5);
  }

  GameHarness game;
};

TEST_F(Session, ANewGameStartsInOrderAndIsSaved) {
  std::vector<std::string> heard;
  Node& listener = Node::Create("Listener");
  listener.KeepAcrossScenes();
  Progress::Changed.Subscribe(listener, [&] { heard.emplace_back("changed"); });
  GameSession::Started.Subscribe(
      listener, [&] { heard.push_back(fmt::format("{} in {}", GameSession::SaveName(), GameSession::Slot())); });
  SaveSystem::Saved.Subscribe(listener, [&] { heard.emplace_back("saved"); });
  // Money left from before, so that the 0 read back below shows that the new run reset it.
  Wallet::Set(500);

  GameSession::NewGame(2, GameSession::GeneratedWorld, "Ada");
  // NewGame has merely begun the fade: the slot is taken once the new scene is in.
  EXPECT_EQ(GameSession::Slot(), GameSession::NoSlot);
  game.FinishFade();
  EXPECT_THAT(heard, testing::ElementsAre("changed", "Ada in 2", "saved"));
  const SaveSystem::Header header = SaveSystem::Read(2).value().header;
  EXPECT_EQ(header.money, 0);
  EXPECT_EQ(header.name, "Ada");
  EXPECT_NEAR(header.Saved(), std::time(nullptr), 600);
  EXPECT_THAT(header.worldId, testing::StartsWith("gen-"));
  EXPECT_EQ(Preferences::GetString("KVL.LastWorld"), header.worldId);
}

TEST_F(Session, OnlyExitingSavesOnTheWayOut) {
  game.StartRun();
  Wallet::Set(1);
  GameSession::ExitToMenu();
  ASSERT_TRUE(ReturnsToTitle());
  EXPECT_FALSE(GameSession::Playing());

  ASSERT_TRUE(game.ContinueRun());
  EXPECT_EQ(GameSession::SaveName(), "Test");
  Wallet::Add(1);
  // Neither leaving nor the loss of focus on the way out writes the second coin, so the next run
  // begins with 1 again, reaches 2, and the file still says 1 after quitting.
  GameSession::LeaveToMenu();
  game.GetEngine().SetFocused(false);
  ASSERT_TRUE(ReturnsToTitle());

  ASSERT_TRUE(game.ContinueRun());
  Wallet::Add(1);
  GameSession::QuitWithoutSaving();
  game.GetEngine().Quit();
  EXPECT_TRUE(Application::Quitting());
  EXPECT_EQ(SaveSystem::Read(0).value().header.money, 1);
}

TEST_F(Session, AnEmptyOrOutdatedSlotStartsNothing) {
  EXPECT_FALSE(GameSession::Continue(0));
  PutInSlot(HeaderOf(0, 13) + Gzip::Compress(BodyOf({})));
  EXPECT_FALSE(GameSession::Continue(0));
  EXPECT_FALSE(SceneFader::Busy());
}

TEST_F(Session, ASaveThatCannotBeAppliedLeadsBackToTheTitleAndIsLeftAlone) {
  const Sections rich{{"progress", Bytes(0, 0, 900, 0.f)}};
  // The first file names an unknown world; the second counts nine rooms and gives none. Both carry
  // 900 money, which must not reach the wallet.
  const std::pair<std::string, std::string> cases[]{
      {HeaderOf(0, 16, "atlantis") + Gzip::Compress(BodyOf(rich)), "unreadable: the world \"atlantis\" is unknown"},
      {FileWith({*rich.begin(), {"rooms", Bytes(9)}}), " unreadable: "},
  };
  for (const auto& [file, complaint] : cases) {
    PutInSlot(file);
    EXPECT_FALSE(game.ContinueRun());
    EXPECT_TRUE(ReturnsToTitle());
    EXPECT_THAT(game.Logged(), testing::Contains(testing::HasSubstr(complaint)));
    EXPECT_EQ(Wallet::Money(), 0);
    game.FinishWrites();
    EXPECT_EQ(Files::Read(SaveSystem::FileOf(0)), file);
  }
}

TEST_F(Session, AChangeOfSceneRunsOnRealTimeAndRefusesAnother) {
  game.Run(1);
  // With game time stopped, the fade gets through only if it counts real time.
  Time::SetScale(0);
  const double began = Time::UnscaledNow();
  SceneFader::Load("Menu");
  // Refused, as the change to the menu is under way.
  SceneFader::Load("Main");
  EXPECT_EQ(SceneFader::Target(), "Menu");
  game.FinishFade();
  EXPECT_NEAR(Time::UnscaledNow() - began, 0.9, 0.05);
  EXPECT_EQ(Scene::ActiveName(), "Menu");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
