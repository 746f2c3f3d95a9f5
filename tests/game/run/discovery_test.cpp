/*
 * Checks that discoveries are announced once, when they are new, and that restoring them replaces
 * the old state silently.
 */
#include "game/run/discovery.h"

#include <gmock/gmock.h>

#include "platform/scene/node.h"
#include "support/harness.h"
#include "world/definition/world_def.h"

namespace {

using testing::ElementsAre;

TEST(Discovery, AnnouncesOnlyWhatIsNewAndNothingThatIsRestored) {
  Harness game;
  Discovery::ResetStatics();
  std::vector<std::string> heard;
  const Node& listener = Node::Create("Listener");
  Discovery::NoteRead.Subscribe(listener, [&](const NoteDef& note) { heard.push_back(note.id); });
  Discovery::FlagSet.Subscribe(listener, [&](std::string_view flag) { heard.emplace_back(flag); });

  const NoteDef z{.id = "z"}, a{.id = "a"};
  // The null and the second z are ignored, and the list keeps the order of reading rather than
  // sorting it.
  for (const NoteDef* note : std::array<const NoteDef*, 4>{&z, &a, nullptr, &z}) Discovery::MarkRead(note);
  Discovery::Set("door_seen");
  Discovery::Set("door_seen");
  EXPECT_THAT(Discovery::NotesRead(), ElementsAre("z", "a"));

  // The repeated entries must collapse to one each, and z must be forgotten because the restored
  // list lacks it.
  Discovery::Restore({{"b", "a", "b"}}, std::vector<std::string>(2, "escaped"));
  EXPECT_THAT(Discovery::NotesRead(), ElementsAre("b", "a"));
  EXPECT_THAT(Discovery::Flags(), ElementsAre("escaped"));
  EXPECT_FALSE(Discovery::HasRead("z"));
  EXPECT_THAT(heard, ElementsAre("z", "a", "door_seen"));
}

}  // namespace
