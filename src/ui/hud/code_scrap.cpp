/*
 * Gathers the numbers that read notes have given and writes them on a scrap of paper in the HUD.
 * Build makes the widgets once and must run before the first OnUpdate, which uses them unchecked.
 * OnUpdate then polls Read a few times a second and shows, hides and moves the scrap by the
 * result.
 */
#include "ui/hud/code_scrap.h"

#include <array>

#include "game/progress/tutorial.h"
#include "game/run/discovery.h"
#include "game/services/loc.h"
#include "platform/core/time.h"
#include "ui/hud/hud.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_pop.h"
#include "world/building/world_builder.h"

using namespace Notebook;

namespace {

constexpr float Width = 440;
constexpr float Height = 118;
constexpr float PollInterval = 0.25f;
const Vec2 InCorner{-22, -18};
const Vec2 BelowTutorial{-22, -250};

}  // namespace

void CodeScrap::Build(UiRect& parent) {
  root = &UiStyle::Fill(UiKit::Box(parent, "CodeScrap"));
  paper = &UiKit::At(Lift(Piece(*root, "scrap", {Width, Height})), Anchor::TopRight, InCorner).Box();
  paper->SetTilt(0.6f);
  TopLeft(Fit(Marker(*paper, Loc::T("code.title"), 30, Ink), 20), 48, 30, 378, 40);
  line = &TopLeft(Fit(Hand(*paper, "", 24, Blue), 15), 48, 70, 378, 36);
  root->Show(false);
}

std::optional<std::string> CodeScrap::Read() {
  const WorldDef* world = WorldBuilder::I ? WorldBuilder::I->Current() : nullptr;
  if (!world) return std::nullopt;
  std::array<std::string, 3> parts{"?", "?", "?"};
  bool found = false;
  for (const std::string& id : Discovery::NotesRead()) {
    const NoteDef* note = world->Note(id);
    // A codePart outside 0 to 2 would index past the array. If only part 1 is known and its value
    // is 7, the line gets "?", "7" and "?".
    if (!note || note->codePart < 0 || note->codePart >= std::ssize(parts)) continue;
    parts[note->codePart] = std::to_string(note->codeValue);
    found = true;
  }
  return found ? std::optional(Loc::F("code.line", parts[0], parts[1], parts[2])) : std::nullopt;
}

void CodeScrap::OnUpdate() {
  if (Time::UnscaledNow() < nextPoll) return;
  nextPoll = Time::UnscaledNow() + PollInterval;

  const std::optional<std::string> code = Hud::ToastsMuted ? std::nullopt : Read();
  // Both tests need the old state, so they come before the root is shown and the text replaced: a
  // larger pop when the scrap appears, a smaller one when its line changes.
  if (code && !root->Shown()) {
    UiPop::Play(*paper, 0.08f);
  } else if (code && code != line->text) {
    UiPop::Play(*paper, 0.04f);
  }
  root->Show(code.has_value());
  line->text = code.value_or("");
  paper->position = Tutorial::TakesCorner() ? BelowTutorial : InCorner;
}
