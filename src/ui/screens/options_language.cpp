#include <algorithm>
#include <string_view>
#include <vector>

#include "game/services/language_switch.h"
#include "game/services/loc.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_sound.h"
#include "ui/screens/options_menu.h"
#include "ui/screens/options_rows.h"

using namespace Notebook;

namespace OptionsMenu {

namespace {

constexpr float EntryH = 40;
constexpr float ListMargin = 15;
constexpr float ListNameSize = 28;
constexpr float FaceNameSize = 30;
/// Korean's marker face draws its syllables about two thirds as tall as the other faces draw capitals and hanzi. Its
/// name is lifted on the row's face as in the list, so that it stands as tall as any other language's name.
constexpr float KoreanNameLift = 1.45f;

/// In the order of the list.
enum class Group { English, Latin, Cyrillic, Cjk };

Ref<UiRect> languageList;

Group GroupOf(const Loc::Language& language) {
  if (language.Code == "en") return Group::English;
  if (Loc::IsLatin(language.Code)) return Group::Latin;
  return language.Code == "ru" ? Group::Cyrillic : Group::Cjk;
}

std::vector<Loc::Language> ListOrder() {
  std::vector<Loc::Language> languages(Loc::All.begin(), Loc::All.end());
  std::stable_sort(languages.begin(), languages.end(), [](const Loc::Language& a, const Loc::Language& b) {
    if (GroupOf(a) != GroupOf(b)) return GroupOf(a) < GroupOf(b);
    return GroupOf(a) == Group::Latin && Culture::Invariant().SortsBefore(a.NativeName, b.NativeName);
  });
  return languages;
}

float NameSize(std::string_view code, float size) { return code == "ko" ? size * KoreanNameLift : size; }

/// In the language's own lettering, so that whoever reads it can find it.
Label& NameOf(const Loc::Language& language, UiRect& list) {
  const Color colour = language.Code == Loc::Current() ? Red : Ink;
  Label& name = Text(list, FontFor("Marker", language.Code), std::string(language.NativeName),
                     NameSize(language.Code, ListNameSize), colour, TextAlign::MidlineLeft);
  name.bold = GroupOf(language) == Group::Cjk;
  return name;
}

}  // namespace

void LanguageRow(OptionsRows& rows) {
  UiRect& row = rows.NewRow("options.language");
  Image& face = TopLeft(Piece(row, "oval_grey", {}), OptionsRows::ControlX, 13, 380, 70);
  const Loc::Language& current = Loc::CurrentLanguage();
  Label& name =
      Marker(face, std::string(current.NativeName), NameSize(current.Code, FaceNameSize), Ink, TextAlign::Center);
  UiStyle::Fill(Fit(name, 18), 24, 4, 60, 4);
  Image& arrow = UiStyle::Place(Piece(face, "arrow", {}, true), Anchor::Right, Anchor::Center, {-38, 0}, {40, 28});
  arrow.keepsAspect = true;
  arrow.SetTilt(-90);

  const auto toggle = [&face] {
    UiSound::Clack(0.4f, 1.5f);
    ToggleLanguageList(face);
  };
  UiKit::Clickable(face, toggle, 1.04f);
}

void ToggleLanguageList(UiRect& face) {
  if (LanguageListOpen()) return CloseLanguageList();
  // The row hangs from the sheet's top left corner, as the face does from the row's.
  UiRect& row = *face.Parent();
  UiRect& sheet = *row.Parent()->Parent();
  const Vec2 belowFace = row.position + face.position - Vec2(20, face.size.y + 4);
  const Vec2 size{420, EntryH * Loc::All.size() + 2 * ListMargin};
  languageList = Lift(UiKit::At(Piece(sheet, "paper_plain", size, true), Anchor::TopLeft, belowFace), 6).Box();

  float y = ListMargin;
  for (const Loc::Language& language : ListOrder()) {
    const auto pick = [code = language.Code] {
      UiSound::Clack(0.5f, 1.2f);
      CloseLanguageList();
      LanguageSwitch::Pick(code);
    };
    UiKit::Clickable(TopLeft(NameOf(language, *languageList), 40, y, 360, EntryH), pick, 1.05f);
    y += EntryH;
  }
}

bool LanguageListOpen() { return static_cast<bool>(languageList); }

void CloseLanguageList() {
  if (languageList) languageList->Owner().Destroy();
}

}  // namespace OptionsMenu
