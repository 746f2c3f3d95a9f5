#pragma once

#include <optional>

class AnimatedHand;

/// The wind-up of a charged punch, which swings between 0 and 1 for as long as it is held, and the wait after one.
/// It counts real time.
class PunchCharge {
 public:
  /// Seconds from 0 to 1.
  static constexpr float ChargeTime = 1.1f;
  static constexpr float GreenFrom = 0.78f;
  static constexpr float GreenTo = 0.9f;
  /// After a perfect punch, and after any other.
  static constexpr float ChargeCooldown = 50;
  static constexpr float MissCooldown = 42.5f;

  static constexpr bool InGreen(float charge) { return charge >= GreenFrom && charge <= GreenTo; }

  bool CanBegin() const { return !clock && CooldownLeft() == 0; }
  void Begin() { clock = 0; }
  /// Winds on by a frame, and draws the arm back.
  void Hold(AnimatedHand& arm);
  /// Lets the arm go, and returns the charge that was reached.
  float End(AnimatedHand& arm);
  void StartCooldown(bool perfect);

  bool Charging() const { return clock.has_value(); }
  float Charge() const;
  float CooldownLeft() const;
  float CooldownTotal() const { return cooldownTotal; }

 private:
  /// Seconds since the wind-up began.
  std::optional<float> clock;
  double readyAt = 0;
  float cooldownTotal = ChargeCooldown;
};
