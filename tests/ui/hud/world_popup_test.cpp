/*
 * Checks where money popups appear, how large they are and how they end, by reading the nodes kept
 * under "WorldPopups". A popup that has faded is switched off and stays there for the next one, so
 * the number of children tells whether a node was used again.
 */
#include "ui/hud/world_popup.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/text/world_text.h"
#include "support/harness.h"

namespace {

const std::vector<Node*>& Pool() { return Scene::FindNode("WorldPopups")->Children(); }

TEST(WorldPopup, SumsTakeTurnsAtTheSidesAndGrowWithTheirValue) {
  struct Case {
    int value;
    float x, size;
  };
  // The places repeat after six, so the seventh popup is back at -0.32. The size grows by 0.18
  // with each factor of ten, from 0.85 at 1 to 1.57 at 10,000, and stops at 1.6 where 100,000
  // would give 1.75.
  constexpr Case Cases[]{{-3, -0.32f, 0.85f},    {10, -0.48f, 1.03f},     {100, 0.16f, 1.21f}, {1000, 0.32f, 1.39f},
                         {10'000, 0.48f, 1.57f}, {100'000, -0.16f, 1.6f}, {1, -0.32f, 0.85f}};
  Harness harness;
  for (const Case& each : Cases) {
    WorldPopup::Money(Vec3(0), each.value);
    harness.Run(0.1);
  }
  harness.Run(0.1);
  // All seven are shown within 0.8 seconds, before the first has ended, so none is reused and
  // child i belongs to case i.
  ASSERT_EQ(Pool().size(), std::size(Cases));
  for (std::size_t i = 0; i < Pool().size(); ++i) {
    // The tolerance is well under half of the 0.16 between places, so neighbours cannot be
    // confused.
    EXPECT_NEAR(Pool()[i]->Position().x, Cases[i].x, 0.041f) << i;
    EXPECT_NEAR(Pool()[i]->LocalScale().x, Cases[i].size, 1e-3f) << i;
  }
}

TEST(WorldPopup, RisesAndFadesOnGameTimeAndIsThenUsedAgain) {
  Harness harness;
  WorldPopup::Money(Vec3(0), 5);
  Node& popup = *Pool().front();
  const WorldText& text = *popup.Get<WorldText>();
  const float startY = popup.Position().y;
  harness.Run(0.55);
  Time::SetScale(0);
  // Two seconds at scale 0 would outlast the popup if it ran on real time. It must not even have
  // begun to fade.
  harness.Run(2);
  EXPECT_EQ(text.color.a, 1);
  Time::SetScale(1);
  // This makes 1.05 seconds of game time, nearly the end. The next 0.1 takes it past.
  harness.Run(0.5);
  EXPECT_LT(text.color.a, 0.1f);
  EXPECT_NEAR(popup.Position().y - startY, 0.5f, 0.01f);
  harness.Run(0.1);
  EXPECT_FALSE(popup.Active());

  WorldPopup::Text(Vec3(0), "plain");
  EXPECT_EQ(Pool().size(), 1u);
  // The reused node must have shed the faded alpha and the gradient of the sum it showed before.
  EXPECT_TRUE(popup.Active() && text.text == "plain" && !text.gradient && text.color.a == 1);
}

}  // namespace
