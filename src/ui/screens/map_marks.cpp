/*
 * Writes the names, rings and arrow that lie over a drawing of the map plan. `FitView` picks how
 * many metres the drawing must reach, and `Write` then rebuilds all marks for that view; from
 * there each update moves the arrow and blinks out the rings that have been reached. The rings
 * come from the marks of the notes read so far, and a flag in the run's discoveries keeps a ring
 * from being shown again. Call `FitView` before `Write`, because `Write` sets those flags and a
 * flagged ring no longer widens the view.
 */
#include "ui/screens/map_marks.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/run/discovery.h"
#include "game/services/loc.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "player/player_controller.h"
#include "player/shredder.h"
#include "ui/kit/notebook.h"
#include "ui/screens/map_plan.h"
#include "world/building/rooms.h"
#include "world/building/world_builder.h"

using namespace Notebook;

namespace {

constexpr int MinView = 9;
constexpr float ViewPad = 2.5f;
/// The digging must come this near the door before it is drawn.
constexpr float DoorFound = 2.5f;
constexpr float BlinkTime = 1.8f;

// `mark` refers into the world's notes, so a ring must not be kept beyond the world it came from.
struct NoteRing {
  const MapMark& mark;
  bool fromIntro;
  /// Set in the run once the ring has blinked out.
  std::string flag;
};

/// In the order in which their notes were read. None without a world.
std::vector<NoteRing> RingsOfReadNotes() {
  std::vector<NoteRing> rings;
  const WorldDef* world = WorldBuilder::I ? WorldBuilder::I->Current() : nullptr;
  if (!world) return rings;
  for (const std::string& id : Discovery::NotesRead()) {
    const NoteDef* note = world->Note(id);
    // An id that the world does not know gives no rings. The first mark of the note "intro" gets
    // the flag "ring:intro:0".
    for (std::size_t i = 0; note && i < note->marks.size(); ++i) {
      rings.push_back({note->marks[i], id == "intro", fmt::format("ring:{}:{}", id, i)});
    }
  }
  return rings;
}

bool Reached(const MapMark& mark, bool doorFound) {
  if (mark.target == MapMark::Door) return doorFound;
  const Rooms::Room* room = Rooms::Get(mark.target);
  return room && room->found;
}

// The larger of the two distances, because the drawing is square: (3, -7) needs a view of 7.
float FromCenter(Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)); }

Vec2 NearestShredder() {
  const std::vector<Shredder*> all = Scene::FindAll<Shredder>();
  // Nearest to the world's origin, around which the cell is drawn, and not to the player.
  const auto nearest =
      std::ranges::min_element(all, {}, [](Shredder* s) { return LengthSquared(s->Owner().Position()); });
  return nearest == all.end() ? Vec2(0) : OnMap((*nearest)->Owner().Position());
}

Label& Narrow(Label& label, float width, float leastSize) {
  label.Box().size.x = std::max(20.0f, width);
  return Fit(label, leastSize);
}

}  // namespace

int MapMarks::FitView(const MapPlan& plan) {
  float extent = plan.Extent();
  for (const NoteRing& ring : RingsOfReadNotes()) {
    // A ring counts with a quarter more than its radius, so that its stroke stays inside the view.
    if (!Discovery::Has(ring.flag)) extent = std::max(extent, 1.25f * ring.mark.radius + FromCenter(ring.mark.xz));
  }
  if (const auto* body = Scene::Find<PlayerController>()) {
    extent = std::max(extent, FromCenter(OnMap(body->Owner().Position())));
  }
  // An extent of 11.2 gives 11.2 + 2.5 = 13.7, rounded up to 14. Small plans still show 9 metres,
  // and none shows more than the whole plan.
  return std::clamp(CeilToInt(extent + ViewPad), MinView, MapPlan::Half);
}

void MapMarks::Write(const MapPlan& plan, int metresInView, float cellHalf) {
  Owner().DestroyChildren();
  // These point at the children just destroyed, so they must be emptied before the next update.
  fading.clear();
  fadeFrom.reset();
  // `ToMap` divides by the view, so it has to be set before anything is placed.
  view = static_cast<float>(metresInView);
  WriteCell(cellHalf);
  WriteRooms();

  const Node* door = WorldBuilder::I ? WorldBuilder::I->ExitDoor() : nullptr;
  const bool doorFound = door && plan.DugNear(door->Position(), DoorFound);
  if (doorFound) {
    const Vec2 at = ToMap(OnMap(door->Position()));
    UiKit::At(Piece(*this, "box_hatch", {24, 24}), Anchor::Center, at);
    AddLabel(Loc::T("map.exit"), at + Vec2(0, -24), 24, Red);
  }
  for (const NoteRing& ring : RingsOfReadNotes()) {
    const bool reached = Reached(ring.mark, doorFound);
    if (reached && Discovery::Has(ring.flag)) continue;
    WriteRing(ring.mark, ring.fromIntro, reached);
    // Set as soon as the ring is drawn, not when it has faded. It blinks in this drawing, and the
    // next `Write` skips it.
    if (reached) Discovery::Set(ring.flag);
  }

  Image& pointer = Piece(*this, "arrow", {40, 28});
  pointer.color = Blue;
  arrow = &pointer.Box();
  player = Scene::Find<PlayerController>();
  PlaceArrow();
}

/// As the view widens the cell shrinks: first the shredder loses its name, then the cell's own moves out below it.
void MapMarks::WriteCell(float cellHalf) {
  const Vec2 shredder = ToMap(NearestShredder());
  // The cell's width on the map, less a margin. With a half of 2 and a view of 10 that is 4 / 20 *
  // 700 - 14 = 126.
  const float room = ToMap({2 * cellHalf, 0}).x - 14;
  AddRing(shredder, 22, Pencil);
  Label& cell = Narrow(AddLabel(Loc::T("map.cell"), ToMap({0, 1.6f}), 26, Ink), room, 11);
  Label& machine = Narrow(AddLabel(Loc::T("map.shredder"), shredder + Vec2(0, -20), 20, Pencil), room, 13);
  // The name is dropped if it is still too wide or had to shrink almost to its least size of 13.
  machine.Show(machine.DrawnSize().x <= room + 1 && machine.Layout().fontSize >= 13.5f);
  if (cell.Layout().fontSize >= 16) return;
  // Without a least size the label no longer shrinks to fit, and keeps the 20 set next.
  cell.minFontSize.reset();
  cell.fontSize = 20;
  UiKit::At(cell, Anchor::Center, ToMap({0, -cellHalf}) + Vec2(0, -14), {240, 28});
}

void MapMarks::WriteRooms() {
  for (const Rooms::Room& room : Rooms::All()) {
    if (!room.found) continue;
    const Vec2 northSide = ToMap({room.interior.Center().x, room.interior.max.z});
    AddLabel(Loc::T("room." + room.templateId), northSide + Vec2(0, 14), 20, Ink);
  }
}

void MapMarks::WriteRing(const MapMark& mark, bool fromIntro, bool reached) {
  const Vec2 at = ToMap(mark.xz);
  const float size = std::max(34.0f, ToMap({2 * mark.radius, 0}).x);
  // The introduction's ring lies next to the cell, whose names its label must keep clear of.
  const bool outwards = fromIntro && LengthSquared(at) > 1;
  const Vec2 offset = outwards ? Normalized(at) * (0.6f * size + 14) : Vec2(0, -size / 2 - 14);
  Image& ring = AddRing(at, size, Red);
  Label& label = AddLabel(mark.target == MapMark::Door ? Loc::T("map.door_maybe") : "?", at + offset, 22, Red);
  if (reached) fading.insert(fading.end(), {&ring, &label});
}

void MapMarks::OnUpdate() {
  PlaceArrow();
  Blink();
}

void MapMarks::PlaceArrow() {
  // Before the first `Write` both the player and `arrow` are unset, so this also guards the
  // pointer.
  if (!player) return;
  arrow->position = ToMap(OnMap(player->Owner().Position()));
  arrow->SetTilt(90 - player->Yaw());
}

void MapMarks::Blink() {
  if (fading.empty()) return;
  // The clock starts with the first update after `Write`, and runs on unscaled time, so a stopped
  // game does not hold it up.
  if (!fadeFrom) fadeFrom = Time::UnscaledNow();
  const float t = Clamp01(static_cast<float>(Time::UnscaledNow() - *fadeFrom) / BlinkTime);
  // The cosine reaches 0 at t = 1/6, 1/2 and 5/6, so the ring goes out three times, a little
  // fainter at each return. At t = 1 the first factor is 0 and it stays out.
  for (Graphic* graphic : fading) graphic->color.a = (1 - t * t) * std::abs(std::cos(3 * Pi * t));
  if (t == 1) fading.clear();
}

Image& MapMarks::AddRing(Vec2 at, float size, Color color) {
  Image& ring = UiKit::At(Piece(*this, "loop", {1.2f * size, size}), Anchor::Center, at);
  ring.color = color;
  ring.SetTilt(Random::Range(-15, 15));
  return ring;
}

Label& MapMarks::AddLabel(std::string text, Vec2 at, float size, Color color) {
  return UiKit::At(Hand(*this, std::move(text), size, color, TextAlign::Center), Anchor::Center, at, {240, size + 8});
}
