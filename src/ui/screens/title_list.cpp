/*
 * Builds a column of rows from a list of choices and drives their fade and hover ring on unscaled
 * time. Write throws the old rows away and notes the moment, and Add makes the graphics of each
 * new row, which start out transparent. Animate must then run every frame, as it alone brings the
 * rows in. Clicks pass through a guard that drops them during a scene fade or while the options
 * menu is open.
 */
#include "ui/screens/title_list.h"

#include <algorithm>

#include "game/run/scene_fader.h"
#include "platform/core/time.h"
#include "platform/text/utf8.h"
#include "player/ease.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/save_sheet.h"

using namespace Notebook;

namespace {

constexpr float OneLineHeight = 80;
constexpr float TwoLineHeight = 96;
/// Small enough for the longest save name in full-width letters.
constexpr float LeastLabelSize = 21;
constexpr float LeastSubSize = 12;
constexpr float DisabledAlpha = 0.35f;
constexpr float HoverSpeed = 7;
constexpr float FadeSeconds = 0.25f;
constexpr float StaggerSeconds = 0.06f;

/// A character beyond the basic plane, an emoji as a rule, counts as two.
float RingWidth(std::string_view label) {
  // Four basic letters give 120 + 4 * 34 = 256; Add caps the result at the list's width less 150.
  float width = 120;
  for (const char32_t character : Utf8::Decode(label)) width += character > 0xFFFF ? 68 : 34;
  return width;
}

std::function<void()> UnlessCovered(std::function<void()> action) {
  return [then = std::move(action)] {
    // Tested at the click, not when the row is built, so a row written before a fade is held back
    // too.
    if (!SceneFader::Busy() && !OptionsMenu::Open()) then();
  };
}

}  // namespace

void TitleList::Write(const std::vector<Choice>& choices) {
  // Entries hold references into the rows, so they go before the nodes do.
  entries.clear();
  hovered.reset();
  Owner().DestroyChildren();
  shown = Time::UnscaledNow();

  float y = 0;
  for (const Choice& choice : choices) {
    const float height = choice.sub ? TwoLineHeight : OneLineHeight;
    Image& row = TopLeft(UiKit::HitArea(*this, choice.label), 70, y, Box().size.x - 130, height);
    row.catchesPointer = false;
    if (choice.enabled) {
      UiKit::OnClick(row, UnlessCovered(UiSound::Clacking(choice.click)));
      // Add has not yet pushed this row's entry, so the size is the index it will get.
      WatchPointer(row.Owner(), entries.size());
    }
    Add(choice, row);
    y += height;
  }
}

void TitleList::Add(const Choice& choice, UiRect& row) {
  const float width = Box().size.x;
  const Vec2 ringSize{std::min(width - 150, RingWidth(choice.label)), choice.sub ? 86 : 84};
  Image& ring = UiKit::At(Piece(row, "loop", ringSize), Anchor::TopLeft, {-18, 12});
  Image& arrow = UiStyle::Place(Piece(row, "arrow", {}), Anchor::TopLeft, Anchor::Right, {-14, -34}, {48, 32});
  arrow.keepsAspect = true;

  Label& label = Verbatim(Fit(Marker(row, choice.label, 52, choice.colour, TextAlign::TopLeft), LeastLabelSize));
  TopLeft(label, 0, 4, width - (choice.erase ? 210 : 140), 64);
  Label* sub = nullptr;
  if (choice.sub) {
    sub = &Verbatim(Fit(Hand(row, *choice.sub, 22, Blue, TextAlign::TopLeft), LeastSubSize));
    TopLeft(*sub, 4, 60, width - (choice.erase ? 230 : 190), 32);
  }
  if (choice.erase) SaveSheet::DeleteMark(row, UnlessCovered(choice.erase));

  entries.push_back({ring, arrow, label, sub, choice.enabled});
  entries.back().Pose(0);
}

void TitleList::WatchPointer(Node& row, std::size_t index) {
  PointerWatch& watch = row.Add<PointerWatch>();
  watch.onEnter = [this, index] {
    hovered = index;
    UiSound::Clack(0.12f, 2.4f);
  };
  watch.onExit = [this, index] {
    // If the next row's enter comes before this exit, the index is already that row's and must
    // stay.
    if (hovered == index) hovered.reset();
  };
}

void TitleList::Animate(float delay) {
  const float age = static_cast<float>(Time::UnscaledNow() - shown) - delay;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    entry.hover = MoveTowards(entry.hover, hovered == i ? 1 : 0, HoverSpeed * Time::UnscaledDelta());
    // With no delay, row 2 starts at 0.12 s, is half in at 0.245 s and complete at 0.37 s.
    entry.Pose(Clamp01((age - StaggerSeconds * static_cast<float>(i)) / FadeSeconds));
  }
}

void TitleList::Entry::Pose(float appear) const {
  const float ringed = Ease::OutQuad(hover);
  label.color.a = appear * (enabled ? 1 : DisabledAlpha);
  label.Box().position.x = 12 * ringed - 20 * (1 - appear);
  if (sub) sub->color.a = label.color.a;
  ring.color.a = ringed * appear;
  ring.Box().SetScale(0.92f + 0.08f * ringed);
  arrow.color = Ink.WithAlpha(ringed * appear);
}
