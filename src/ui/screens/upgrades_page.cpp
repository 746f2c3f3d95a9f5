/*
 * Lays out a column for each upgrade group, with a row for each of its upgrades, and shows in them
 * what Progress reports. OnCreate builds the parts that stay the same, while level, price and lock
 * are filled in by Refresh, so a new page needs one before it is shown and another after progress
 * changes. Buying goes through Progress and does not redraw the row itself.
 */
#include "ui/screens/upgrades_page.h"

#include <array>

#include "game/progress/progress.h"
#include "game/services/loc.h"
#include "player/vacuum/vacuum.h"
#include "ui/kit/notebook.h"
#include "ui/kit/ui_hover.h"
#include "ui/screens/game_menu.h"

using namespace Notebook;

namespace {

constexpr float ColGap = 26;
constexpr float ColHeadTop = 96;
constexpr float ColRowsTop = 172;
constexpr float RowStep = 146;
/// More levels than this get smaller boxes.
constexpr int FewLevels = 8;

/// By group.
constexpr std::array<std::string_view, Progress::Groups.size()> CategoryIcons{"fist", "vacuum"};
constexpr std::array RowStrips{"row_a", "row_b", "row_c", "row_a"};
/// By upgrade.
constexpr std::array RowIcons{"up_speed", "up_area", "up_power", "up_range", "up_capacity"};

std::string LevelLine(const Progress::Upgrade& upgrade, int level) {
  const std::string line =
      level < upgrade.MaxLevel() ? Loc::F("upgrade.level", level, upgrade.MaxLevel()) : Loc::T("upgrade.level_max");
  // Fists show the level alone; other groups add the value the upgrade has at that level.
  return upgrade.group == "FISTS" ? line : line + std::string(Loc::Dot) + upgrade.valueText(level);
}

}  // namespace

void UpgradesPage::Row::OnCreate() {
  Image& strip = *Owner().Get<Image>();
  group = &Owner().Add<CanvasGroup>();
  UiHover::On(strip, 1.01f, &strip);
  AddPhoto();
  TopLeft(Fit(Marker(strip, upgrade.Name(), 30, Ink, TextAlign::TopLeft), 20), 148, 14, 270, 42);
  AddBoxes();
  levelLine = &TopLeft(Hand(strip, "", 19, Ink), 150, 92, 240, 28);
  UiKit::At(Piece(strip, "divider", {6, 100}), Anchor::Right, {-196, 0});
  // The button is empty until here, and Refresh and Buy use it without a test, so OnCreate must
  // have run before them.
  buy.emplace(GameMenu::MakeBuy(strip, {172, 82}, [this] { Buy(); }));
  UiKit::At(buy->Box(), Anchor::Right, {-14, 0});
}

void UpgradesPage::Row::Refresh() {
  const int level = Progress::Level(upgrade.id);
  const bool max = Progress::IsMax(upgrade.id);
  const bool locked = Progress::Locked(upgrade.id);
  // Box i stands for level i + 1: at level 2, boxes 0 and 1 are ticked.
  for (int i = 0; i < upgrade.MaxLevel(); ++i) Set(*boxes[i], i < level ? "box_check" : "box_empty");
  levelLine->text = LevelLine(upgrade, level);
  levelLine->color = max ? Red : Pencil;
  group->alpha = locked ? 0.55f : 1;

  // Lock comes before maximum, and both return, so a next cost is asked for only when there is a
  // level left to buy.
  if (locked) return buy->Set(BuyButton::State::Locked);
  if (max) return buy->Set(BuyButton::State::Max, Loc::T("shop.stamp_max"));
  buy->SetPrice(Progress::NextCost(upgrade.id));
}

void UpgradesPage::Row::AddPhoto() {
  Image& photo = Lift(TopLeft(Piece(*this, "polaroid_s", {}), 24, 6, 108, 115), 2);
  photo.SetTilt(madeBefore % 2 == 0 ? -2.5f : 2);
  // The id is the index, so RowIcons must follow the order of the ids.
  UiKit::At(Icon(photo, RowIcons[static_cast<std::size_t>(upgrade.id)], {86, 86}), Anchor::Center, {0, -1});
}

void UpgradesPage::Row::AddBoxes() {
  const bool few = upgrade.MaxLevel() <= FewLevels;
  const float side = few ? 26 : 18;
  // Five levels give boxes of 26 at 150, 180 and so on to 270. Ten give boxes of 18, 21 apart, the
  // last at 339.
  const float step = side + (few ? 4 : 3);
  for (int i = 0; i < upgrade.MaxLevel(); ++i) {
    boxes.push_back(&TopLeft(Piece(*this, "box_empty", {}), 150 + step * static_cast<float>(i), 64, side, side));
  }
}

void UpgradesPage::Row::Buy() {
  if (!Progress::TryUpgrade(upgrade.id)) return;
  // The level is read after the upgrade, so reaching level 3 passes 0.8 + 0.12 = 0.92.
  buy->Celebrate(0.7f, 0.8f + 0.04f * static_cast<float>(Progress::Level(upgrade.id)), 0.04f);
}

void UpgradesPage::OnCreate() {
  for (std::size_t column = 0; column < Progress::Groups.size(); ++column) AddColumn(column);
}

void UpgradesPage::AddColumn(std::size_t column) {
  const std::string_view group = Progress::Groups[column];
  const float x = GameMenu::ColX + (GameMenu::ColW + ColGap) * static_cast<float>(column);
  Image& icon = TopLeft(Icon(*this, CategoryIcons[column], {}), x + 8, 88, 70, 70);
  // Refresh uses this pointer without a test, so CategoryIcons must keep its "vacuum" entry.
  if (CategoryIcons[column] == "vacuum") vacuumHeadIcon = &icon;
  TopLeft(Marker(*this, Progress::GroupName(group), 40, Ink), x + 92, ColHeadTop, 400, 54);
  TopLeft(Piece(*this, "underline", {}), x + 86, 142, 260, 22);

  std::size_t placed = 0;
  for (const Progress::Upgrade& upgrade : Progress::Upgrades) {
    if (upgrade.group != group) continue;
    // rows.size() counts over all the columns, whereas placed starts from 0 in each.
    Row& row = GameMenu::MakeRow(*this, upgrade, rows.size());
    // The strips shift by one for each column: the first starts with row_a, the second with row_b.
    Set(*row.Owner().Get<Image>(), RowStrips[(column + placed) % RowStrips.size()]);
    TopLeft(row.Box(), x, ColRowsTop + RowStep * static_cast<float>(placed++), GameMenu::ColW, GameMenu::RowH);
    rows.push_back(&row);
  }
}

void UpgradesPage::Refresh() {
  Set(*vacuumHeadIcon, "Icons/" + Vacuum::IconName());
  for (Row* row : rows) row->Refresh();
}
