/*
 * Turns raw touches into the movement, look and button values that the game polls through the
 * functions at the end. A finger is captured by the control it lands on and keeps that role until
 * it is released, wherever it slides. OnUpdate follows the fingers before the readers run, and
 * OnLateUpdate then fits the visible controls to the tool in hand. Held values last until release,
 * whereas edges are wiped at the start of each update. When touch may no longer drive play, Hide
 * drops the captures and lets go of what they held.
 */
#include "ui/touch/android_touch_bridge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "game/run/game_session.h"
#include "game/run/scene_fader.h"
#include "game/services/loc.h"
#include "game/services/render_probe.h"
#include "game/services/settings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "player/explosives/place_tool.h"
#include "player/interactor.h"
#include "player/player_controller.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/save_sheet.h"
#include "ui/touch/touch_controls.h"

namespace AndroidTouchBridge {
namespace {

using Role = TouchRole;
using Tool = PunchRig::Tool;

/// Before everything that reads the values.
constexpr int BridgeOrder = -1000;

struct Edges {
  bool jump, menu, tool, attack, place, interact, map;
};

struct Values {
  Vec2 move;
  Vec2 look;
  bool attack = false;
  bool charge = false;
  bool crouch = false;
  bool chargeCanceled = false;
  Edges edges{};
} values;

// Lives outside Bridge because the free function Gameplay reads it too. SetForeground works it out
// from the focus and suspend flags.
bool foreground = true;

void ClearEdges() { values.edges = {}; }

/// Gives each finger the role of the control that it lands on, and turns the roles into the values above.
class Bridge final : public Component {
 private:
  struct Capture {
    Role role;
    Vec2 position;
  };

  int ExecutionOrder() const override { return BridgeOrder; }
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnFocus(bool on) override { SetForeground(on, suspended); }
  void OnSuspend(bool on) override { SetForeground(focused, on); }

  void SetForeground(bool nowFocused, bool nowSuspended);
  /// A new scene starts with no finger down.
  void ClearForScene(const std::string&) { Hide(); }
  /// Hides the controls when touch may not drive play, and fits them to the screen when it may.
  bool CanRead();
  void Follow(const Touch& touch);
  void ReleaseVanished();
  void Press(Role role, Vec2 position);
  void MoveStick(Vec2 push);
  void Release(int id, bool wasCanceled);
  void Cancel(Role role);
  std::optional<int> FingerOn(Role role) const;
  void RefreshContext();
  void Visible(Role role, bool visible);
  void Clear();
  void Hide();

  std::optional<TouchControls> controls;
  std::map<int, Capture> captures;
  std::optional<Tool> equipped;
  bool focused = true;
  bool suspended = false;
};

void Bridge::OnCreate() {
  foreground = true;
  // Must be filled before OnEnable subscribes, as the handlers use the controls without a test.
  controls.emplace(Owner());
  Settings::SetControlHints(false);
}

void Bridge::OnEnable() {
  Scene::Loaded.Subscribe(*this, [this](const std::string& scene) { ClearForScene(scene); });
  GameSession::Started.Subscribe(*this, [this] { Hide(); });
  Loc::Changed.Subscribe(*this, [this] { controls->Retitle(); });
}

void Bridge::OnDisable() {
  Scene::Loaded.Unsubscribe(*this);
  GameSession::Started.Unsubscribe(*this);
  Loc::Changed.Unsubscribe(*this);
  Hide();
}

// Each event brings one of the two flags and passes the other on as it was, so regaining focus
// while still suspended does not count as foreground.
void Bridge::SetForeground(bool nowFocused, bool nowSuspended) {
  focused = nowFocused;
  suspended = nowSuspended;
  foreground = focused && !suspended;
  if (!foreground) Hide();
}

void Bridge::OnUpdate() {
  // Cleared before the early return below, so a frame without touch leaves no drag or press
  // behind.
  values.look = {};
  values.chargeCanceled = false;
  ClearEdges();
  // After a Hide, the controls come back only at the end of OnLateUpdate. Touches are therefore
  // read again from the next frame, once the right buttons are showing.
  if (!CanRead() || !controls->Shown()) return;
  for (const Touch& touch : Input::Touches()) {
    Follow(touch);
    // A press may itself end play, as when Pause opens the menu; the remaining touches are then
    // dropped.
    if (!Gameplay()) return Hide();
  }
  ReleaseVanished();
}

void Bridge::OnLateUpdate() {
  if (!CanRead()) return;
  // Comes before the lighting, so a control whose finger is cancelled here is no longer lit.
  RefreshContext();
  for (const TouchControls::Control& control : controls->All()) {
    // Crouch is a toggle and stays lit while it is on, even with no finger there.
    TouchControls::SetLit(control, FingerOn(control.role) || (control.role == Role::Crouch && values.crouch));
  }
  controls->Show(true);
}

bool Bridge::CanRead() {
  if (!Gameplay()) {
    Hide();
    return false;
  }
  // After a rotation every finger may lie over another control.
  if (controls->UpdateSafeArea()) Clear();
  return true;
}

void Bridge::Follow(const Touch& touch) {
  using enum Touch::Phase;
  if (touch.phase == Ended || touch.phase == Canceled) return Release(touch.id, touch.phase == Canceled);

  if (const auto found = captures.find(touch.id); found != captures.end()) {
    Capture& capture = found->second;
    if (capture.role == Role::Stick) MoveStick(controls->StickPush(touch.position));
    // The exchange stores the new position and returns the old one: a move from (500, 300) to
    // (512, 296) adds (12, -4).
    if (capture.role == Role::Look) values.look += touch.position - std::exchange(capture.position, touch.position);
  } else if (touch.phase == Began) {
    const Role role = controls->Pick(touch.position);
    // One finger for each role. A finger turned away here stays without a role until it is lifted,
    // since only a touch that begins is captured.
    if (role == Role::None || FingerOn(role)) return;
    captures[touch.id] = {role, touch.position};
    Press(role, touch.position);
  }
}

void Bridge::ReleaseVanished() {
  const std::span<const Touch> touches = Input::Touches();
  for (auto capture = captures.begin(); capture != captures.end();) {
    // Steps past the entry before Release erases it; erasing from a map leaves its other iterators
    // valid.
    const int id = capture++->first;
    // A finger that is gone without an end phase counts as cancelled, so a charge it held is
    // reported through ChargeCanceled.
    if (std::ranges::find(touches, id, &Touch::id) == touches.end()) Release(id, true);
  }
}

void Bridge::Press(Role role, Vec2 position) {
  switch (role) {
    case Role::Stick: MoveStick(controls->StickPush(position)); break;
    case Role::Crouch: values.crouch = !values.crouch; break;
    case Role::Menu: values.edges.menu = true; break;
    case Role::Map: values.edges.map = true; break;
    case Role::Tool: values.edges.tool = true; break;
    case Role::Jump: values.edges.jump = true; break;
    case Role::Alt: values.charge = true; break;
    case Role::Interact: values.edges.interact = true; break;
    case Role::Pause:
      if (MainMenu::I) MainMenu::I->OpenFromTouch();
      break;
    case Role::Primary:
      // One button serves every tool. A place tool gets the place edge and no held attack, Hands
      // gets the attack edge and the held attack, and anything else gets the held attack alone.
      values.edges.place = equipped && PlaceTool::IsPlaceTool(*equipped);
      values.edges.attack = equipped == Tool::Hands;
      values.attack = !values.edges.place;
      break;
    case Role::Look:
    case Role::None: break;
  }
}

void Bridge::MoveStick(Vec2 push) {
  values.move = push;
  controls->PlaceKnob(push);
}

void Bridge::Release(int id, bool wasCanceled) {
  // Finds and removes the capture in one step. An id that was never captured gives Role::None, and
  // nothing happens.
  const auto capture = captures.extract(id);
  const Role role = capture ? capture.mapped().role : Role::None;
  if (role == Role::Stick) MoveStick({});
  if (role == Role::Primary) values.attack = false;
  if (role == Role::Alt) {
    values.charge = false;
    // Adds to the flag, so a later plain release in the same frame does not wipe a cancel.
    values.chargeCanceled |= wasCanceled;
  }
}

void Bridge::Cancel(Role role) {
  if (const std::optional<int> id = FingerOn(role)) Release(*id, false);
  // A press from this frame may still be waiting for its reader, so the edge is withdrawn along
  // with the finger.
  if (role == Role::Tool) values.edges.tool = false;
  if (role == Role::Interact) values.edges.interact = false;
  if (role == Role::Primary) values.edges.attack = values.edges.place = false;
}

std::optional<int> Bridge::FingerOn(Role role) const {
  for (const auto& [id, capture] : captures) {
    if (capture.role == role) return id;
  }
  return std::nullopt;
}

void Bridge::RefreshContext() {
  const PunchRig* rig = PunchRig::I.Get();
  std::optional<Tool> current;
  // A current tool that Has denies counts as no tool, which hides Primary and Alt.
  if (rig && PunchRig::Has(rig->Current())) current = rig->Current();
  const bool hands = current == Tool::Hands;
  const bool vacuum = current == Tool::Vacuum;
  const bool canPlace = current && PlaceTool::IsPlaceTool(*current) && PlaceTool::I && PlaceTool::I->TouchCanPlace();

  // Compares with the last tool and stores the new one at once. On a change the held fingers are
  // let go, so a punch being held does not carry on as suction; the finger must be lifted and set
  // down again.
  if (current != std::exchange(equipped, current)) {
    Cancel(Role::Primary);
    Cancel(Role::Alt);
    controls->SetCaption(Role::Primary, hands ? "touch.punch" : vacuum ? "touch.suck" : "touch.place");
    controls->SetCaption(Role::Alt, vacuum ? "touch.blow" : "touch.charge");
  }
  Visible(Role::Primary, hands || vacuum || canPlace);
  Visible(Role::Alt, hands || vacuum);
  Visible(Role::Tool, rig && rig->CanCycleTouch());
  Visible(Role::Interact, Interactor::HasTarget());
}

void Bridge::Visible(Role role, bool visible) {
  UiRect& box = *controls->Get(role).image;
  // Only the step from shown to hidden cancels. Without it, a button that vanished under a finger
  // would keep its value until the finger lifted.
  if (box.Shown() && !visible) Cancel(role);
  box.Show(visible);
}

void Bridge::Clear() {
  captures.clear();
  // Everything returns to its default, the crouch toggle included, except chargeCanceled. A cancel
  // from this frame must still reach its readers, and the next OnUpdate clears it.
  values = {.chargeCanceled = values.chargeCanceled};
  controls->PlaceKnob({});
}

void Bridge::Hide() {
  Clear();
  controls->Show(false);
}

// The exchange comes first, so a press is used up even when play is blocked and cannot fire later.
bool Consume(bool& edge) { return std::exchange(edge, false) && Gameplay(); }

}  // namespace

void Boot() {
  if (!Active()) return;
  Node& node = Node::Create("AndroidTouchBridge");
  // One bridge serves every scene, which is why it hides itself whenever a scene has loaded.
  node.KeepAcrossScenes();
  node.Add<Bridge>();
  node.Add<RenderProbe>();
}

bool Active() { return Input::IsTouchDevice(); }

bool Gameplay() {
  // Worked out anew at each call, so an overlay opened by one reader already stops the next one in
  // the same frame.
  return Active() && foreground && GameSession::Playing() && !PlayerController::OverlayOpen() && !SaveSheet::Open() &&
         !SceneFader::Busy();
}

// These held values have no Gameplay test of their own; they are zero outside play because Hide
// resets them.
Vec2 Move() { return values.move; }
Vec2 Look() { return values.look; }
bool Attack() { return values.attack; }
bool Charge() { return values.charge; }
bool Crouch() { return values.crouch; }
bool ChargeCanceled() { return values.chargeCanceled; }

bool ConsumeJump() { return Consume(values.edges.jump); }
bool ConsumeMenu() { return Consume(values.edges.menu); }
bool ConsumeTool() { return Consume(values.edges.tool); }
bool ConsumeAttackPressed() { return Consume(values.edges.attack); }
bool ConsumePlace() { return Consume(values.edges.place); }
bool ConsumeInteract() { return Consume(values.edges.interact); }
bool ConsumeMap() { return Consume(values.edges.map); }

}  // namespace AndroidTouchBridge
