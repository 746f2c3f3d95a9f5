/*
 * Plays the menus by finding what is on the screen and clicking it through the harness. Texts are
 * looked up by key in the current language, so the steps work in any of them. A failed assertion
 * ends only the helper it stands in; the caller carries on with the test marked as failed.
 */
#include "support/menu_steps.h"

#include <gtest/gtest.h>

#include "game/run/game_session.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"
#include "player/player_controller.h"
#include "support/screen_checks.h"
#include "ui/screens/options_menu.h"

bool ShowsText(std::string_view key) { return FindLabel(Loc::T(key)) != nullptr; }

void ClickWords(Harness& harness, std::string_view words) {
  const Label* label = FindLabel(words);
  ASSERT_TRUE(label) << "Nothing says " << words;
  ClickOn(harness, *label);
}

void ClickText(Harness& harness, std::string_view key) { ClickWords(harness, Loc::T(key)); }

UiRect* FindElement(std::string_view within, std::string_view name) {
  Node* parent = Scene::FindNode(within);
  if (!parent) return nullptr;
  UiRect* found = nullptr;
  for (UiRect* element : parent->AllBelow<UiRect>()) {
    // The search runs on after a match, so the last one wins; elements that are not running are
    // passed over.
    if (element->Running() && element->Owner().Name() == name) found = element;
  }
  return found;
}

void ClickElement(Harness& harness, std::string_view within, std::string_view name) {
  const UiRect* element = FindElement(within, name);
  ASSERT_TRUE(element) << "No " << name << " in " << within;
  ClickOn(harness, *element);
}

void WaitForTitle(GameHarness& game) {
  game.FinishFade();
  game.Run(1.1);
}

void StartNewGame(GameHarness& game, int slot, const std::string& name) {
  WaitForTitle(game);
  ClickText(game, "title.new_game");
  // Slots count from 0 in code and from 1 on the screen.
  ClickWords(game, Loc::F("save.slot_empty", slot + 1));
  game.Type(name);
  // Typed text arrives with the next frame, so it needs one before the click on save.
  game.Step();
  ClickText(game, "save.save");
  game.FinishFade();
}

void PickLanguage(GameHarness& game, std::string_view code) {
  if (!OptionsMenu::Open()) {
    // In a run the options are reached through the pause menu, otherwise through the title.
    GameSession::Playing() ? game.Tap(Key::Escape) : WaitForTitle(game);
    ClickText(game, "options.title");
  }
  ClickText(game, "options.tab_game");
  // The current language's own name is clicked first, then the wanted one's.
  ClickWords(game, Loc::CurrentLanguage().NativeName);
  ClickWords(game, Loc::Find(code)->NativeName);
  ASSERT_TRUE(game.RunUntil(OptionsMenu::Open));
}

void FaceTheRock(Harness& harness) {
  Scene::Find<PlayerController>()->Teleport({0, 0.05f, -2}, 180, 0);
  harness.Step(2);
}

void ListSave(int slot, const SaveSystem::Header& header) {
  std::string file = SaveSystem::Pack(header, SaveSystem::Writer().ToArray());
  // `Pack` writes only the current version, whose low byte follows the magic.
  file[SaveSystem::Magic.size()] = static_cast<char>(header.version);
  // A fresh data folder may not have the saves' folder yet.
  ASSERT_TRUE(Files::MakeFolder(SaveSystem::Folder()));
  ASSERT_TRUE(Files::WriteAtomically(SaveSystem::FileOf(slot), file));
}
