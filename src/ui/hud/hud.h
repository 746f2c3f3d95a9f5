#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class PunchRig;
struct Sprite;

/// All that lies over the view during a run. The pause menu decides when its canvas is drawn.
class Hud final : public Component {
 public:
  /// Empty until the HUD has started.
  static inline Ref<Hud> I;
  /// For a clear view: no toast, prompt, tutorial card or code scrap.
  static inline bool ToastsMuted = false;

  /// The node of the HUD's canvas, or null.
  static Node* Canvas();
  /// Where the gauge of the tool in hand lies, from the bottom right corner: clear of any touch buttons.
  static Vec2 GaugePosition();
  static const std::shared_ptr<Sprite>& RoundedSprite();

  explicit Hud(PunchRig& toolRig);
  ~Hud() override;

  /// Replaces whatever toast is showing, unless that is a notice.
  void ShowToast(const std::string& title, const std::string& sub);
  /// A toast that holds until the player has read it: no other toast replaces it, and it starts over each time the
  /// HUD goes out of their sight before its end.
  void ShowNotice(const std::string& title, const std::string& sub);
  void ShowMoneyToast(const std::string& what, int amount);
  /// No verb hides the prompt.
  void SetInteract(const std::optional<std::string>& verb, const std::optional<std::string>& verb2 = std::nullopt);

  int ExecutionOrder() const override { return Order::Screens; }

 private:
  struct Parts;

  void OnStart() override;
  void OnUpdate() override;
  /// Whether the player could read a toast in the frame drawn last: the HUD was drawn in the window they are using,
  /// and its messages are not muted.
  bool ToastInSight() const;

  Ref<PunchRig> rig;
  std::unique_ptr<Parts> parts;
};
