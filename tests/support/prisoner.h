#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "game/progress/progress.h"
#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "game/services/settings.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "player/fists/punch_rig.h"
#include "player/player_controller.h"
#include "player/vacuum/vacuum.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "ui/screens/note_reader.h"
#include "world/definition/wall_spot.h"
#include "world/dressing/note_item.h"

// A player of the whole game who digs, gathers and shreds by real input, for the journeys.

inline const Vec3 ShredderMouth{0, 0.75f, 0.4f};
/// In the middle of the cell, clear of the shredder, where every tunnel starts.
inline const Vec3 Hub{0, 0, -1.5f};
/// What a crouching body needs clear, cell by cell. It steps over anything lower.
inline constexpr std::array TunnelHeights{0.2f, 0.32f, 0.45f, 0.57f, 0.7f, 0.82f, 0.95f, 1.07f, 1.2f, 1.32f, 1.45f};
/// Shallow enough for punches to go deep into any wall, and deep enough to clear the cell's corners.
inline constexpr float CorridorDepth = 0.9f;
/// Real seconds without getting nearer after which a walk or a dig gives up.
inline constexpr double Patience = 6;

inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

struct CellOrder {
  bool operator()(IVec3 a, IVec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// A prisoner who has read the notes. It knows where everything lies, and does everything with the keys and the mouse.
class Prisoner {
 public:
  explicit Prisoner(GameHarness& harness) : game(harness) {}

  /// Found again after the scene has been loaded anew.
  PlayerController& Body() {
    if (!body) body = Scene::Find<PlayerController>();
    return *body;
  }
  Vec3 Feet() { return Body().Owner().Position(); }
  Node& Eye() const { return PunchRig::I->Owner(); }

  void LookAt(Vec3 point) {
    const PlayerController& me = Body();
    const Vec3 view = Normalized(point - Eye().Position());
    const float yaw = std::atan2(view.x, view.z) * RadToDeg;
    const float pitch = -std::asin(std::clamp(view.y, -1.f, 1.f)) * RadToDeg;
    const Vec2 turn(Repeat(yaw - me.Yaw() + 180, 360) - 180, me.Pitch() - pitch);
    game.MoveMouseBy(turn / (me.mouseSensitivity * Settings::MouseSensitivity()));
    game.Step();
  }

  template <class Button>
  void Hold(Button button, double seconds) {
    game.Press(button);
    game.Run(seconds);
    game.Release(button);
    game.Step();
  }

  void Take(PunchRig::Tool tool) {
    const std::vector<PunchRig::Tool> owned = PunchRig::Owned();
    const auto slot = std::ranges::find(owned, tool) - owned.begin();
    ASSERT_LT(slot, std::ssize(owned));
    game.Tap(static_cast<Key>(static_cast<int>(Key::Digit1) + slot));
    ASSERT_EQ(PunchRig::I->Current(), tool);
  }

  /// Punches the north wall beside the shredder, gathers up the rubble and blows it into the machine.
  void EarnAtTheShredder(int round) {
    Take(PunchRig::Tool::Hands);
    game.Press(MouseButton::Left);
    // A new row of spots each round, as the old ones are dug out of reach.
    for (int spot = 0; spot < 12; ++spot) {
      const int column = spot % 4;
      const int row = spot / 4 + round % 2 * 3;
      LookAt({0.9f + 0.3f * static_cast<float>(column), 0.4f + 0.3f * static_cast<float>(row), WallSpot::FaceDistance});
      game.Run(0.5);
    }
    game.Release(MouseButton::Left);
    game.Run(1.5);

    Take(PunchRig::Tool::Vacuum);
    for (int sweep = 0; sweep < 40 && Vacuum::I->Stored() < Progress::VacuumCapacity(0); ++sweep) {
      const auto cube = NearestCube();
      if (!cube || Distance(*cube, Eye().Position()) > Progress::VacuumRange(0)) break;
      LookAt(*cube);
      Hold(MouseButton::Left, 0.5);
    }
    LookAt(ShredderMouth + Axis::Up * 0.15f);
    Hold(MouseButton::Right, 2);
    game.Run(2);
  }

  /// Punches a crouching tunnel in a straight line and walks along it. False when it stops getting anywhere.
  [[nodiscard]] bool DigTo(Vec3 goal) {
    constexpr float Within = 0.3f;
    double lastGain = Time::UnscaledNow();
    float nearest = Distance(Flat(Feet()), Flat(goal));
    float gainedFrom = nearest;
    game.Press(Key::C);
    while (nearest > Within && Time::UnscaledNow() - lastGain < Patience) {
      const Vec3 ahead = Normalized(Flat(goal) - Flat(Feet()));
      if (const auto rock = RockAhead(ahead)) {
        game.Release(Key::W);
        LookAt(*rock);
        game.Press(MouseButton::Left);
        (void)game.RunUntil([&] { return !VoxelWall::SolidAt(*rock); }, 2 * PunchRig::I->punchInterval);
        // Rock that stays, such as behind a treasure that the fists meet first, is left for the legs to step round.
        if (VoxelWall::SolidAt(*rock) && ++tries[CellOf(*rock)] >= 2) given.insert(CellOf(*rock));
      } else {
        game.Release(MouseButton::Left);
        LookAt(Flat(goal) + Axis::Up * Eye().Position().y);
        game.Press(Key::W);
        (void)game.RunUntil([&] { return Distance(Flat(Feet()), Flat(goal)) < Within || RockAhead(ahead); }, 0.3);
      }
      const float distance = Distance(Flat(Feet()), Flat(goal));
      if (distance < gainedFrom - 0.05f) {
        gainedFrom = distance;
        lastGain = Time::UnscaledNow();
      }
      nearest = std::min(nearest, distance);
    }
    for (const Key key : {Key::W, Key::C}) game.Release(key);
    game.Release(MouseButton::Left);
    game.Step();
    return nearest <= Within;
  }

  /// From the cell: in at its face, along the wall at a shallow depth, then straight through the rock to the goal.
  [[nodiscard]] bool TunnelTo(Side side, Vec3 goal) {
    const WallSpot target{.side = side, .along = IsLongWall(side) ? goal.x : goal.z};
    const float widest = WallSpot::FaceDistance - 0.6f;
    const WallSpot mouth{.side = side, .along = std::clamp(target.along, -widest, widest), .depth = -1};
    WallSpot corner = mouth;
    corner.depth = CorridorDepth;
    WallSpot turn = target;
    turn.depth = CorridorDepth;

    if (!DigTo(Hub)) return false;
    way = {Hub};
    for (const WallSpot& spot : {mouth, corner, turn}) {
      if (!DigTo(Flat(spot.World()))) return false;
      way.push_back(Flat(spot.World()));
    }
    return DigTo(goal);
  }

  /// Back along the last tunnel, to the middle of the cell.
  [[nodiscard]] bool ReturnToCell() {
    for (auto point = way.rbegin(); point != way.rend(); ++point) {
      if (!DigTo(*point)) return false;
    }
    way.clear();
    return true;
  }

  void SaveInPlace() {
    game.Tap(Key::Escape);
    ClickText(game, "pause.save_game");
    ClickWords(game, GameSession::SaveName());
    game.Run(1);
    EXPECT_TRUE(FindLabel(Loc::F("save.saved_to", GameSession::Slot() + 1)));
  }

  /// From the pause menu to the title, and on with the saved run.
  void LeaveAndContinue() {
    ClickText(game, "pause.main_menu");
    ClickText(game, "pause.leave_yes");
    WaitForTitle(game);
    ClickText(game, "title.continue");
    game.FinishFade();
    body = {};
  }

  /// Picks the note up, returns all that the sheet says, and puts it down again.
  std::string Read(const NoteItem& note) {
    LookAt(note.Owner().Position());
    game.Tap(Key::E);
    std::string sheet;
    if (!NoteReader::Open()) return sheet;
    for (const Label* label : ShownLabels()) sheet += label->text + "\n";
    game.Run(0.5);
    game.Tap(Key::E);
    return sheet;
  }

  /// Turns a column of the open combination lock to the number, with the keys.
  void Dial(int column, int number) {
    const Label& shown = *Scene::FindNode(fmt::format("Number{}", column))->FirstBelow<Label>();
    int turns = (number - std::stoi(shown.text) + 100) % 100;
    game.Press(Key::LeftShift);
    for (; turns >= 10; turns -= 10) game.Tap(Key::W);
    game.Release(Key::LeftShift);
    for (; turns > 0; --turns) game.Tap(Key::W);
    EXPECT_EQ(std::stoi(shown.text), number);
    game.Tap(Key::D);
  }

 private:
  /// The nearest cube that lies loose.
  std::optional<Vec3> NearestCube() {
    std::optional<Vec3> nearest;
    DebrisPool::I->ForEachCube([&](Vec3 position, auto...) {
      if (!nearest || Distance(position, Feet()) < Distance(*nearest, Feet())) nearest = position;
    });
    return nearest;
  }

  /// The nearest rock in the way of a crouching body, the lowest first.
  std::optional<Vec3> RockAhead(Vec3 ahead) {
    const Vec3 side = Cross(Axis::Up, ahead);
    for (const float reach : {0.25f, 0.45f, 0.65f, 0.85f}) {
      for (const float y : TunnelHeights) {
        for (const float aside : {0.f, -0.2f, 0.2f}) {
          const Vec3 point = Flat(Feet()) + ahead * reach + side * aside + Axis::Up * y;
          if (VoxelWall::SolidAt(point) && !given.contains(CellOf(point))) return point;
        }
      }
    }
    return std::nullopt;
  }

  static IVec3 CellOf(Vec3 point) { return FloorToInt(point / VoxelWall::VoxelSize); }

  GameHarness& game;
  Ref<PlayerController> body;
  std::map<IVec3, int, CellOrder> tries;
  std::set<IVec3, CellOrder> given;
  /// The turns of the last tunnel, from the cell.
  std::vector<Vec3> way;
};
