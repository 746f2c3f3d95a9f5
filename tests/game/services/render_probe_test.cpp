/*
 * Sets up cameras in three states, lets the probe run and matches the one line that it logs.
 */
#include "game/services/render_probe.h"

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "support/harness.h"

namespace {

TEST(RenderProbe, NamesNoPipelineAndCountsTheCamerasOnActiveObjectsEnabledOrNot) {
  Harness game;
  Node::Create("Eye").Add<Camera>();
  Node::Create("Spare").Add<Camera>().SetEnabled(false);
  Node& stored = Node::Create("Stored");
  stored.Add<Camera>();
  // An inactive node takes its camera out of the count, while Spare's disabled component stays in,
  // which makes two.
  stored.SetActive(false);
  Node::Create("Probe").Add<RenderProbe>();
  game.Run(3.1);
  EXPECT_THAT(game.Logged(), testing::Contains(testing::ContainsRegex(
                                 R"(^PROBE scene=\S* \| rp=NULL \| shaders: .* \| cameras=2 \[Eye enabled=True [^]]*\])"
                                 R"( \[Spare enabled=False [^]]*\] \|)")));
}

}  // namespace
