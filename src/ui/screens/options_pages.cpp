/*
 * Fills the body of the options sheet for each tab. Three of the pages are lists of rows: each row
 * gets the current value from Settings, the setter to call on a change and, where a value is
 * written out, a function that words it. Changes therefore go straight to Settings and nothing is
 * gathered up for later. The controls page only shows text, laid out in two columns from a table
 * of keys.
 */
#include "ui/screens/options_pages.h"

#include <algorithm>
#include <vector>

#include "game/services/loc.h"
#include "game/services/settings.h"
#include "ui/kit/notebook.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/options_rows.h"

namespace OptionsPages {

namespace {

// The keys are ready to show, while the description is still to be looked up. It is only a view,
// so it has to point at text that lives on, as the literals in Bindings do.
struct Binding {
  std::vector<std::string> keys;
  std::string_view descriptionKey;
};

// Rounded to a whole number: 0.456 is shown as 46.
std::string Percent(float value) { return Loc::F("format.percent", RoundToInt(value * 100)); }
std::string Times(float value) { return Loc::F("format.times", value); }
std::string WindowModeName(int index) { return Loc::T("options.window." + std::string(Settings::WindowModes[index])); }

// Made anew on each call, so that the key names are in the current language.
std::vector<Binding> Bindings() {
  return {
      {{"W", "A", "S", "D"}, "controls.walk"},
      {{Loc::T("key.space")}, "controls.jump"},
      {{"C", Loc::T("key.ctrl")}, "controls.crouch"},
      {{"LMB"}, "controls.punch_suck_place"},
      {{"RMB"}, "controls.charged_blow"},
      {{"E"}, "controls.pick_read_use_throw"},
      {{"LMB"}, "hint.double_click_auto"},
      {{"1 - 5"}, "controls.switch_tool"},
      {{Loc::T("key.tab")}, "hint.upgrades_shop"},
      {{"M"}, "hint.map"},
      {{Loc::T("key.esc")}, "controls.pause"},
  };
}

void AddBinding(UiRect& body, const Binding& binding, Vec2 at) {
  const std::string description = Loc::T(binding.descriptionKey);
  UiRect& entry = Notebook::TopLeft(UiKit::Box(body, description), at.x, at.y, 520, 70);
  float x = 0;
  for (const std::string& key : binding.keys) {
    x += UiKit::At(Notebook::ControlCap(entry, key, 46), Anchor::Left, {x, 0}).size.x + 6;
  }
  // The words start at 130 or further right, so that short key groups line up. One cap 46 wide
  // ends at 52, and 66 is raised to 130, leaving 370 for the words. Four such caps end at 208, so
  // the words start at 222 and have 278.
  x = std::max(x + 14, 130.0f);
  Label& words = Notebook::Fit(Notebook::Hand(entry, description, 24, Notebook::Blue), 16);
  UiKit::At(words, Anchor::Left, {x, 0}, {500 - x, 50});
}

}  // namespace

void Game(UiRect& body) {
  OptionsRows rows(body);
  OptionsMenu::LanguageRow(rows);
  rows.SliderRow("options.mouse_sensitivity", {0.2f, 3}, Settings::MouseSensitivity(), Settings::SetMouseSensitivity,
                 Times);
  rows.ToggleRow("options.invert_y", Settings::InvertY(), Settings::SetInvertY);
  rows.SliderRow("options.camera_shake", {}, Settings::CameraShake(), Settings::SetCameraShake, Percent);
  rows.ToggleRow("options.control_hints", Settings::ControlHints(), Settings::SetControlHints);
}

void Audio(UiRect& body) {
  OptionsRows rows(body);
  rows.SliderRow("options.master_volume", {}, Settings::MasterVolume(), Settings::SetMasterVolume, Percent);
  rows.SliderRow("options.effects", {}, Settings::EffectsVolume(), Settings::SetEffectsVolume, Percent);
  rows.SliderRow("options.machines", {}, Settings::MachinesVolume(), Settings::SetMachinesVolume, Percent);
  rows.SliderRow("options.music", {}, Settings::MusicVolume(), Settings::SetMusicVolume, Percent);
  rows.Note("options.audio_note");
}

void Display(UiRect& body, std::function<void()> redraw) {
  OptionsRows rows(body);
  rows.ChoiceRow("options.window_mode", Settings::WindowModes.size(), Settings::WindowMode(), Settings::SetWindowMode,
                 WindowModeName);

  const auto sizes = static_cast<int>(Settings::Resolutions().size());
  const int chosen = Settings::ResolutionIndex();
  // A negative index means that no listed size is chosen, and the row then shows the last one:
  // with 8 sizes, -1 becomes 7. This is for show only, as nothing is stored until an arrow is
  // pressed.
  rows.ChoiceRow("options.resolution", sizes, chosen < 0 ? sizes - 1 : chosen, Settings::SetResolutionIndex,
                 Settings::ResolutionName);

  // The setting is stored before the redraw, because the redraw reads it to decide whether the
  // frame cap row is there.
  rows.ToggleRow("options.vsync", Settings::VSync(), [then = std::move(redraw)](bool on) {
    Settings::SetVSync(on);
    then();
  });
  if (Settings::VSync()) return;
  rows.ChoiceRow("options.frame_cap", Settings::FrameCaps.size(), Settings::FrameCapIndex(), Settings::SetFrameCapIndex,
                 Settings::FrameCapName);
}

void Controls(UiRect& body) {
  int index = 0;
  for (const Binding& binding : Bindings()) {
    // Filled row by row, left then right. Entry 5 falls in column 1 of row 2, at 80 + 540 = 620
    // across and 140 + 2 * 82 = 304 down.
    const IVec2 cell{index % 2, index / 2};
    AddBinding(body, binding, Vec2(80, 140) + Vec2(cell) * Vec2(540, 82));
    ++index;
  }
}

}  // namespace OptionsPages
