/*
 * Builds the options row that names the current language, and the list that drops from it. A click
 * on the face opens or closes the list; a click on an entry closes it and passes the entry's code
 * to the language switch. The reference to the list is the only state kept, and it alone tells
 * whether the list is open.
 */
#include "ui/screens/language_picker.h"

#include <algorithm>
#include <vector>

#include "game/services/language_switch.h"
#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/options_rows.h"

using namespace Notebook;

namespace {

constexpr float EntryH = 40;
constexpr float ListMargin = 15;

/// In the order of the list.
enum class Group { English, Latin, Cyrillic, Cjk };

Group GroupOf(const Loc::Language& language) {
  if (language.Code == "en") return Group::English;
  if (Loc::IsLatin(language.Code)) return Group::Latin;
  // Any code that is neither English, Latin nor Russian lands in Cjk, so a language in a further
  // script needs its own case here.
  return language.Code == "ru" ? Group::Cyrillic : Group::Cjk;
}

std::vector<Loc::Language> ListOrder() {
  std::vector<Loc::Language> languages(Loc::All.begin(), Loc::All.end());
  // Only Latin names are compared with each other. Within the other groups the stable sort keeps
  // the order of `Loc::All`.
  std::stable_sort(languages.begin(), languages.end(), [](const Loc::Language& a, const Loc::Language& b) {
    if (GroupOf(a) != GroupOf(b)) return GroupOf(a) < GroupOf(b);
    return GroupOf(a) == Group::Latin && Culture::Invariant().SortsBefore(a.NativeName, b.NativeName);
  });
  return languages;
}

/// In the language's own lettering, so that whoever reads it can find it.
Label& NameOf(const Loc::Language& language, UiRect& list) {
  const Color colour = language.Code == Loc::Current() ? Red : Ink;
  Label& name = Text(list, FontFor("Marker", language.Code), std::string(language.NativeName), 28, colour,
                     TextAlign::MidlineLeft);
  name.bold = GroupOf(language) == Group::Cjk;
  return name;
}

}  // namespace

void LanguagePicker::AddTo(UiRect& row, UiRect& sheet) {
  Image& face = TopLeft(Piece(row, "oval_grey", {}), OptionsRows::ControlX, 13, 380, 70);
  Label& name = Marker(face, std::string(Loc::CurrentLanguage().NativeName), 30, Ink, TextAlign::Center);
  UiStyle::Fill(Fit(name, 18), 24, 4, 60, 4);
  Image& arrow = UiStyle::Place(Piece(face, "arrow", {}, true), Anchor::Right, Anchor::Center, {-38, 0}, {40, 28});
  arrow.keepsAspect = true;
  arrow.SetTilt(-90);

  // The picker sits on the face, so its own box is the one that `OpenList` measures from.
  const auto toggle = [&picker = face.Owner().Add<LanguagePicker>(), &sheet] {
    UiSound::Clack(0.4f, 1.5f);
    picker.ListOpen() ? picker.CloseList() : picker.OpenList(sheet);
  };
  UiKit::Clickable(face, toggle, 1.04f);
}

void LanguagePicker::CloseList() {
  if (list) list->Owner().Destroy();
}

void LanguagePicker::OpenList(UiRect& sheet) {
  // The row hangs from the sheet's top left corner, as the face does from the row's.
  const Vec2 belowFace = Box().Parent()->position + Box().position - Vec2(20, Box().size.y + 4);
  // Ten languages would make the paper 10 * 40 + 2 * 15 = 430 high.
  const Vec2 size{420, EntryH * Loc::All.size() + 2 * ListMargin};
  list = Lift(UiKit::At(Piece(sheet, "paper_plain", size, true), Anchor::TopLeft, belowFace), 6).Box();

  float y = ListMargin;
  for (const Loc::Language& language : ListOrder()) {
    // The code is captured by itself, because `language` refers into a vector that is gone after
    // the loop.
    const auto pick = [this, code = language.Code] {
      UiSound::Clack(0.5f, 1.2f);
      CloseList();
      LanguageSwitch::Pick(code);
    };
    UiKit::Clickable(TopLeft(NameOf(language, *list), 40, y, 360, EntryH), pick, 1.05f);
    y += EntryH;
  }
}
