/*
 * Plays short stretches of a run and reads the HUD back through its elements: their texts,
 * positions, sizes and fills. Game state is changed through Wallet, Progress, Tutorial and
 * Discovery or by simulated input, then some frames are run where the HUD needs time to follow.
 * Most expectations are exact layout positions or values at a given moment of an animation, so a
 * change to the HUD's layout or timing has to be carried over here.
 */
#include "ui/hud/hud.h"

#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "game/progress/wallet.h"
#include "game/run/discovery.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "game/services/settings.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "player/fists/punch_rig.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "world/building/world_builder.h"

namespace {

using testing::ElementsAre;

// Null when the HUD has no such element, which the tests use to assert that a part is not shown.
UiRect* Part(std::string_view name) { return FindElement("HUD", name); }

/// Each shown slot, as "key@x" with its count, and a star on the one that is raised.
std::vector<std::string> Slots() {
  std::vector<std::string> slots;
  for (int i = 0; i < 5; ++i) {
    const UiRect* slot = Part(fmt::format("Slot{}", i));
    if (!slot) continue;
    const std::vector<Label*> texts = slot->Owner().AllBelow<Label>();
    // The first label below a slot is its key and the second its count, which is empty for tools
    // that are not counted. A height above 26 marks the raised slot.
    slots.push_back(
        fmt::format("{}@{}{}{}", texts[0]->text, slot->position.x, texts[1]->text, slot->position.y > 26 ? "*" : ""));
  }
  return slots;
}

// The fill is a share of the full circle, so 0.5 reads as 180 degrees.
float DialDegrees() { return FindElement("ChargeDial", "Fill")->Owner().Get<Image>()->fill * 360; }

class HudInARun : public testing::Test {
 protected:
  HudInARun() {
    game.StartRun();
    game.Step(2);
  }

  // The flag is static and would otherwise stay set for the tests that follow in the same process.
  ~HudInARun() override { Hud::ToastsMuted = false; }

  GameHarness game;
};

TEST_F(HudInARun, TheSumRollsToTheWalletAndPopsOnlyOnTheWayUp) {
  const Label& sum = *FindLabel("0");
  const UiRect& chip = *sum.Box().Parent();
  Wallet::Add(1000);
  game.Step();
  // One frame covers 181 of the 1000: the sum eases towards the wallet and does not jump.
  EXPECT_EQ(sum.text, "181");
  game.Step(3);
  EXPECT_GT(UiPop::Get(chip), 0);

  // Near two thousand million, neighbouring floats are 128 apart, so a sum rolled in floats alone
  // would stop at 2,000,000,000 and miss the last 1. The long number must also still fit its chip.
  Wallet::Set(2'000'000'001);
  game.Run(3);
  EXPECT_EQ(sum.text, Culture::System().Number(2'000'000'001));
  EXPECT_LT(sum.Box().ScreenRect().max.x, chip.ScreenRect().max.x);

  Wallet::Set(5);
  game.Step(4);
  // The three seconds before have let the pops of the way up die down, so a pop seen here could
  // come only from the fall.
  EXPECT_EQ(UiPop::Get(chip), 0);
}

TEST_F(HudInARun, OwnedToolsCloseUpAndAreNumberedInTurn) {
  // Slots stand 106 apart and are centred as a row: two at -53 and 53, three at -106, 0 and 106.
  EXPECT_THAT(Slots(), ElementsAre("1@-53*", "2@53"));
  Wallet::Set(6000);
  ASSERT_TRUE(Progress::TryBuy(ShopItemId::C4));
  game.Tap(Key::Digit3);
  EXPECT_THAT(Slots(), ElementsAre("1@-106", "2@0", "3@106x1*"));
  EXPECT_TRUE(FindLabel(Loc::F("toast.bought_title", Progress::Get(ShopItemId::C4).Name())));
  EXPECT_TRUE(ShowsText("hint.press_c4"));

  // Using up the only C4 takes its slot away, and the two that remain close up again.
  Progress::UseOne(ShopItemId::C4);
  Progress::SetLevel(UpgradeId::VacuumCapacity, 3);
  Progress::NotifyChanged();
  game.Tap(Key::Digit2);
  EXPECT_THAT(Slots(), ElementsAre("1@-53", "2@53*"));
  // The level counts from zero and the picture's name from one, so level 3 shows l4.
  EXPECT_EQ(Part("Icons/vacuum")->Owner().Get<Image>()->sprite, Notebook::Sprite("Icons/vacuum_l4"));
}

TEST_F(HudInARun, HintsFollowAutoPunchAndTheirOption) {
  EXPECT_TRUE(ShowsText("hint.double_click_auto"));
  // Two clicks in a row make the double click that turns auto punch on, and the hint changes to
  // the one for stopping it.
  game.Click();
  game.Click();
  EXPECT_TRUE(ShowsText("hint.double_click_stop_auto"));
  EXPECT_FALSE(ShowsText("hint.double_click_auto"));
  Settings::SetControlHints(false);
  game.Step();
  EXPECT_FALSE(ShowsText("hint.map"));
}

TEST_F(HudInARun, ANewToastReplacesTheOldAndLivesItsOwnTime) {
  Hud::I->ShowToast("first", "");
  game.Run(1);
  // Shown one second after the first toast. Two seconds later it is half faded, though three have
  // passed since the first, so its time counts from its own start.
  Hud::I->ShowMoneyToast("second", 1500);
  game.Run(2);
  EXPECT_FALSE(FindLabel("first"));
  EXPECT_TRUE(FindLabel("<b><color=#C97A00>+$1,500</color></b>"));
  EXPECT_NEAR(FindLabel("second")->Owner().GetAbove<CanvasGroup>()->alpha, 0.5f, 0.05f);
  game.Run(0.25);
  EXPECT_FALSE(FindLabel("second"));
}

TEST_F(HudInARun, TheToastStaysClearOfTheTutorialOnANarrowScreen) {
  game.SetScreen({1024, 768});
  Hud::I->ShowToast("toast", "");
  game.Run(0.5);
  EXPECT_LT(FindElement("HUD", "row_c")->ScreenRect().max.x, FindElement("Tutorial", "scrap")->ScreenRect().min.x);
}

TEST_F(HudInARun, ThePromptGrowsRoundItsVerbs) {
  Hud::I->SetInteract("Take", "Leave it be");
  // The strip is the same element after the prompt changes, so its width can be compared before
  // and after.
  const UiRect& strip = *FindLabel("Take")->Box().Parent();
  const float wide = strip.size.x;
  EXPECT_TRUE(FindLabel("F"));
  EXPECT_LT(FindLabel("Leave it be")->Box().ScreenRect().max.x, strip.ScreenRect().max.x);
  Hud::I->SetInteract("Take");
  // The second key belongs to the second verb and goes with it.
  EXPECT_FALSE(FindLabel("F"));
  EXPECT_LT(strip.size.x, wide);
  Hud::I->SetInteract(std::nullopt);
  EXPECT_FALSE(FindLabel("Take"));
}

TEST_F(HudInARun, MutingClearsTheView) {
  Hud::ToastsMuted = true;
  // The tutorial is already up and needs a frame to go, while the toast and the prompt are asked
  // for when muting is on and must not appear at all.
  game.Step();
  Hud::I->ShowToast("toast", "");
  Hud::I->SetInteract("prompt");
  EXPECT_FALSE(FindLabel("toast") || FindLabel("prompt") || Part("Tutorial"));
}

TEST_F(HudInARun, TheCodeScrapFillsInAndKeepsOutOfTheTutorialsWay) {
  // Replaces the fixture's run with one in a generated world, whose notes carry the parts of the
  // code.
  game.StartRun(1, GameSession::GeneratedWorld);
  const auto read = [&](int part) {
    const std::vector<NoteDef>& notes = WorldBuilder::I->Current()->notes;
    // The result is dereferenced unchecked, so the world must have a note for each part asked for.
    const NoteDef& note = *std::ranges::find(notes, part, &NoteDef::codePart);
    Discovery::MarkRead(&note);
    game.Run(0.3);
    return note.codeValue;
  };
  // Part -1 is a note without a piece of the code: reading it must not bring up the scrap.
  read(-1);
  EXPECT_FALSE(Part("CodeScrap"));
  // Parts count from zero and may be found in any order: part 1 fills the middle place while the
  // others stay question marks.
  const int second = read(1);
  EXPECT_TRUE(FindLabel(Loc::F("code.line", "?", second, "?")));
  const int first = read(0);
  EXPECT_TRUE(FindLabel(Loc::F("code.line", first, second, "?")));

  // The scrap keeps its distance while the tutorial is unfinished, and moves to -18 once that is
  // out of the way.
  EXPECT_EQ(FindElement("CodeScrap", "scrap")->position.y, -250);
  Tutorial::Restore(Tutorial::Finished);
  game.Run(0.3);
  EXPECT_EQ(FindElement("CodeScrap", "scrap")->position.y, -18);
}

TEST_F(HudInARun, TheDialFollowsAChargedPunch) {
  FaceTheRock(game);
  EXPECT_TRUE(ShowsText("dial.ready") && FindElement("ChargeDial", "key") && !Part("Needle"));
  game.Press(MouseButton::Right);
  // The dial's arc spans 300 degrees, so at 150 it is half full and the needle's tip stands over
  // the middle of the dial.
  ASSERT_TRUE(game.RunUntil([] { return Part("Needle") && DialDegrees() >= 150; }));
  EXPECT_NEAR(Part("Tip")->ScreenRect().Center().x, Part("ChargeDial")->ScreenRect().Center().x, 6);
  EXPECT_GT(Part("Tip")->ScreenRect().Center().y, Part("ChargeDial")->ScreenRect().Center().y);
  ASSERT_TRUE(game.RunUntil([] { return ShowsText("dial.now"); }));
  // The call to let go comes at 0.78 of the charge, which is 234 of the 300 degrees.
  EXPECT_NEAR(DialDegrees(), 0.78f * 300, 6);

  game.Release(MouseButton::Right);
  game.Run(1);
  // After one second 49.0 are left of a rest of 50, and the dial has refilled by 1/50 of its 300
  // degrees, which is 6.
  EXPECT_TRUE(ShowsText("dial.cooldown") && FindLabel("49.0") && !FindElement("ChargeDial", "key"));
  EXPECT_NEAR(DialDegrees(), 6, 0.5f);
  game.Tap(Key::Digit2);
  EXPECT_FALSE(Part("ChargeDial"));
}

TEST(HudOnTouch, ShowsNoKeysAndLeavesTheCornerToTheButtons) {
  GameHarness game({.size = {2400, 1080}, .touch = true});
  game.StartRun();
  game.Step(2);
  Hud::I->SetInteract("Take");
  EXPECT_EQ(FindLabel("Take")->Box().position.x, 20);
  EXPECT_FALSE(FindLabel("E") || FindElement("ChargeDial", "key"));
  EXPECT_EQ(Part("ChargeDial")->position.x, -485);
  PunchRig::I->Equip(PunchRig::Tool::Vacuum);
  game.Step(2);
  // The vacuum's display takes over the place that the dial had, so it keeps clear of the touch
  // buttons too.
  EXPECT_EQ(Part("CapacityDisplay")->position.x, -485);
}

}  // namespace
