#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

class Image;
class UiRect;

/// The first steps of a run, on a card in the HUD's corner. A step is ticked by watching what the player does. The
/// stage belongs to the run and is saved; the ticks belong to the card and are not.
class Tutorial final : public Component {
 public:
  /// The stage after the last.
  static constexpr int Finished = 3;

  static int Stage() { return stage; }
  static void Restart() { stage = 0; }
  static void Restore(int saved);
  static void ResetStatics() { stage = Finished; }
  /// The card takes up the HUD's top right corner.
  static bool TakesCorner();

  void Build(UiRect& parent);

  int ExecutionOrder() const override { return Order::Screens; }

 private:
  enum class Deed { Punch, ChargedPunch, TakeVacuum, SuckCubes, Earn, OpenUpgrades };
  struct Step;
  struct Lesson;

  struct OpenStep {
    Deed deed;
    Image* box;
  };

  void OnUpdate() override;

  static const Lesson& LessonOf(int lessonStage);
  void BuildCard();
  void AddStep(const Step& step, float y);
  void Watch();
  /// Does nothing unless the card still asks for the deed.
  void Tick(Deed deed);

  static inline int stage = Finished;

  Ref<UiRect> root;
  Ref<UiRect> paper;
  std::vector<OpenStep> openSteps;
  int built = -1;
  std::int64_t earnedAtStart = 0;
  // In real time.
  double chargedAt = -9;
  std::optional<double> nextAt;
};
