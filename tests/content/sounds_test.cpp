/*
 * Tests the generated sounds first as raw samples, then as the game's mixer plays them. Clips must
 * loop without a click and still be complete after an abandoned attempt to make them ahead. Played
 * together, they must stay within full scale.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/sounds/effects.h"
#include "content/sounds/theme.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/node.h"
#include "support/harness.h"

namespace {

float Peak(const std::vector<float>& heard) {
  // The range must not be empty, as minmax needs an element.
  const auto [lowest, highest] = std::ranges::minmax(heard);
  return std::max(-lowest, highest);
}

TEST(Sounds, LoopsJumpNoMoreAtTheirSeamThanJustBeforeIt) {
  for (const SoundClipPtr& clip : {MakeVacuumMotor(), MakeShredderHum(), MakeTheme()}) {
    const std::vector<std::int16_t>& samples = clip->samples;
    // Channels are interleaved, so one stride back is the same channel a frame earlier. In stereo
    // the loop covers 1000 frames of the first channel, and the seam is judged on that channel
    // too.
    const std::size_t stride = clip->channels;
    int usual = 0;
    for (std::size_t i = samples.size() - 2000; i < samples.size(); i += stride) {
      usual = std::max(usual, std::abs(samples[i] - samples[i - stride]));
    }
    EXPECT_LE(std::abs(samples[0] - samples[samples.size() - stride]), usual) << clip->Seconds() << " s loop";
  }
}

TEST(Sounds, MadeAheadAndGivenUpTheyAreMadeWholeWhenAskedFor) {
  const GiveUp quitting = [] { return true; };
  EXPECT_EQ(MakeTheme(quitting), nullptr);
  MakeSoundGroupsAhead(quitting);
  // Metal has the highest id and ids count from zero, hence the one more.
  ASSERT_EQ(SoundGroups().size(), static_cast<std::size_t>(SfxId::Metal) + 1);
  for (const Sfx::Group& group : SoundGroups()) EXPECT_FALSE(group.clips.empty()) << static_cast<int>(group.id);
}

TEST(Sounds, EveryGroupIsHeardAndAllAtOnceDoNotClip) {
  Harness game;
  Node::Create("Head").Add<SoundListener>();
  Node::Create("Sfx").Add<Sfx>(SoundGroups());
  for (int id = 0; id <= static_cast<int>(SfxId::Metal); ++id) {
    Sfx::Play(static_cast<SfxId>(id));
    EXPECT_GT(Peak(game.Listen(2)), 0.05f) << "group " << id;
  }

  for (int frame = 0; frame < 30; ++frame) {
    for (const Sfx::Group& group : SoundGroups()) {
      for (int voice = 0; voice < group.maxVoices; ++voice) Sfx::Play(group.id, Vec3(0.5f, 0, 0));
    }
    EXPECT_LE(Peak(game.Listen(0.01)), 1.0f);
  }
}

}  // namespace
