/*
 * Steps a small game frame by frame and checks the order of component callbacks, the lifetime of
 * nodes and the clocks that routines wait on. Components write into a diary or flag owned by the
 * test, and the harness advances time by whole frames. Loading a scene and freeing a destroyed
 * node are both put off, so their results are checked after a Step.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "platform/scene/routine.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist : public Component {
 public:
  Diarist(Diary& sharedDiary, std::string ownName, int ownOrder = 0)
      : diary(sharedDiary), name(std::move(ownName)), order(ownOrder) {}

 private:
  int ExecutionOrder() const override { return order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* what) { diary.push_back(name + " " + what); }

  // Held by reference, so the diary is declared ahead of the harness and outlives callbacks made
  // while the game is torn down.
  Diary& diary;
  std::string name;
  int order;
};

struct Idle : Component {};

class DestroysItsParent : public Component {
 public:
  explicit DestroysItsParent(bool& ownerSeenActive) : seenActive(ownerSeenActive) {}

 private:
  void OnUpdate() override {
    Owner().Parent()->Destroy();
    // Its memory lasts to the frame's end, so the node can still be asked about itself.
    seenActive = Owner().ActiveInScene();
  }

  bool& seenActive;
};

// Takes a pointer to the count, which is copied into the coroutine and must stay valid through
// every wait.
Routine CountAfter(int* count, float seconds) {
  co_await WaitSeconds(seconds);
  ++*count;
}

// The first count comes before any wait, so it happens within Run itself. The second needs one
// game second, by way of a nested routine, and the third one real second more.
Routine CountThrice(int* count) {
  ++*count;
  co_await CountAfter(count, 1);
  co_await WaitRealSeconds(1);
  ++*count;
}

TEST(Scene, ComponentsRunByOrderOnceTheWholeSceneStands) {
  Diary diary;
  // At this rate the single frame holds exactly one physics step, as the diary expects.
  Harness game({.framesPerSecond = 50});
  Scene::Define("Cell", [&] {
    Node::Create("A").Add<Diarist>(diary, "a");
    Node::Create("B").Add<Diarist>(diary, "b", -1);
    diary.push_back("assembled");
  });
  Scene::Load("Cell");
  game.Step();
  // No callback comes before the scene function has returned. Order -1 puts b first although it
  // was added second, and create and enable run as a pair for each component before any start.
  EXPECT_THAT(diary, ElementsAre("assembled", "b create", "b enable", "a create", "a enable", "b start", "a start",
                                 "b step", "a step", "b update", "a update", "b late", "a late"));
}

TEST(Scene, ANodeMayBeDestroyedFromItsOwnCallback) {
  Diary diary;
  Harness game;
  const Ref<Node> screen = Node::Create("Screen");
  Node& button = screen->AddChild("Button");
  bool buttonSeenActive = true;
  button.Add<DestroysItsParent>(buttonSeenActive);
  // Added after the destroyer, so its update would come later in the same frame. The diary has no
  // update, yet disable and destroy still follow.
  const Ref<Diarist> later = button.Add<Diarist>(diary, "later");
  game.Step();
  EXPECT_FALSE(buttonSeenActive);
  EXPECT_FALSE(screen);
  EXPECT_FALSE(later);
  EXPECT_THAT(diary, ElementsAre("later create", "later enable", "later start", "later disable", "later destroy"));
  // The new node may take the freed place, and the old Ref must not start pointing to it.
  Node::Create("Reuses the slot");
  EXPECT_FALSE(screen);
}

TEST(Scene, OnlyKeptNodesAndTheirSubscriptionsOutliveALoad) {
  Harness game;
  const Ref<Node> kept = Node::Create("Kept");
  const Ref<Node> plain = Node::Create("Plain");
  kept->KeepAcrossScenes();
  Diary heard;
  Scene::Loaded.Subscribe(*kept, [&](const std::string& name) { heard.push_back("kept " + name); });
  // Tied to a node that the load destroys, so this handler must be gone by the time Loaded is
  // raised.
  Scene::Loaded.Subscribe(*plain, [&](const std::string& name) { heard.push_back("plain " + name); });
  Scene::Define("Next", [] {});
  Scene::Load("Next");
  // Load only makes a request; the change of scene happens in the next Step.
  EXPECT_TRUE(Scene::Loading());
  game.Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  EXPECT_THAT(heard, ElementsAre("kept Next"));
}

TEST(Scene, ANodeKeepsItsWorldPoseUnderANewParent) {
  Harness game;
  Node& parent = Node::Create("Parent");
  parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
  parent.SetLocalScale(2);
  Node& child = Node::Create("Child");
  child.SetPosition({5, 2, 3});
  child.SetParent(&parent, Node::Keep::WorldPose);
  // The child is 4 along world x from the parent. A quarter turn about y makes that the parent's
  // forward, and its scale of 2 halves it, giving (0, 0, 2).
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
  EXPECT_LT(Distance(child.Forward(), Axis::Forward), 1e-5f);
  EXPECT_EQ(child.WorldScale(), Vec3(1));
  parent.SetPosition({0, 0, 0});
  EXPECT_LT(Distance(child.Position(), {4, 0, 0}), 1e-5f);
}

TEST(Routine, WaitsOnTheRightClockAndDiesWithItsComponent) {
  Harness game;
  int count = 0;
  int doomedCount = 0;
  Node::Create("Runner").Add<Idle>().Run(CountThrice(&count));
  Idle& doomed = Node::Create("Doomed").Add<Idle>();
  doomed.Run(CountThrice(&doomedCount));
  doomed.Destroy();
  // Both routines have already counted once here, which is why the doomed one ends at 1 and not 0.
  EXPECT_EQ(count, 1);

  Time::SetScale(0.5f);
  // At half speed 1.9 real seconds are 0.95 game seconds, just short of the wait. Another 0.2
  // brings them to 1.05.
  game.Run(1.9);
  EXPECT_EQ(count, 1);
  game.Run(0.2);
  EXPECT_EQ(count, 2);
  // Game time now stands still, and only a wait on the real clock can finish.
  Time::SetScale(0);
  game.Run(1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(doomedCount, 1);
}

// A frame of half a second moves the game by 0.04 at most, while the unscaled clock still reports
// all of it.
TEST(Time, ASlowFrameIsCappedForTheGameOnly) {
  Harness game;
  Time::SetMaxCatchUp(0.04f);
  game.GetEngine().RunFrame(0.5, false);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.04f);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.5f);
}

}  // namespace
