/*
 * Plays a one-second tone from a source and judges it by the peaks in the samples heard for each
 * ear. The tests change the source's place, pitch or state and measure again. Each measurement
 * itself takes 0.2 s of game time, which counts towards the end of the clip.
 */
#include "platform/audio/sound_source.h"

#include <gtest/gtest.h>

#include "platform/audio/internal/mixer.h"
#include "platform/scene/node.h"
#include "support/harness.h"

namespace {

class Sound : public testing::Test {
 protected:
  Sound() {
    Node::Create("Head").Add<SoundListener>();
    source.clip = std::make_shared<SoundClip>();
    for (int i = 0; i < SoundClip::SampleRate; ++i) {
      source.clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.06)));
    }
  }

  /// The peak in the left and the right ear, once any change of level has settled.
  Vec2 Loudness() {
    game.Run(0.1);
    const std::vector<float> heard = game.Listen(0.1);
    Vec2 peak;
    for (std::size_t i = 0; i < heard.size(); i += 2) peak = glm::max(peak, glm::abs(Vec2(heard[i], heard[i + 1])));
    return peak;
  }

  Vec2 LoudnessFrom(Vec3 position) {
    source.Owner().SetPosition(position);
    source.Play();
    return Loudness();
  }

  // Comes before the source, whose node is created while the members are initialised.
  Harness game;
  SoundSource& source = Node::Create("Source").Add<SoundSource>();
};

TEST_F(Sound, IsHeardInTheNearerEarAndFadesLinearly) {
  source.spatial = true;
  source.maxDistance = 9;
  const Vec2 right = LoudnessFrom({1, 0, 0});
  EXPECT_GT(right.y, 3 * right.x);
  const Vec2 left = LoudnessFrom({-1, 0, 0});
  EXPECT_GT(left.x, 3 * left.y);
  // The level falls in a straight line to nothing at 9: 4 are left from 5 and 8 from 1, hence
  // half.
  EXPECT_NEAR(LoudnessFrom({5, 0, 0}).y / right.y, 0.5f, 0.02f);
  EXPECT_LT(LoudnessFrom({10, 0, 0}).y, 1e-4f);
  Speakers::SetVolume(0.25f);
  EXPECT_NEAR(LoudnessFrom({1, 0, 0}).y / right.y, 0.25f, 0.02f);
}

TEST_F(Sound, PausesAndEndsByItsPitchUnlessItLoops) {
  // At double pitch the clip lasts 0.5 s. The two measurements outside the pause use 0.4 s and the
  // last run 0.2 s, so it has ended.
  source.pitch = 2;
  source.Play();
  EXPECT_GT(Loudness().x, 0.05f);
  source.Pause();
  game.Run(1);
  EXPECT_LT(Loudness().x, 1e-4f);
  source.Resume();
  EXPECT_GT(Loudness().x, 0.05f);
  game.Run(0.2);
  EXPECT_FALSE(source.Playing());

  source.loop = true;
  source.Play();
  game.Run(2);
  EXPECT_GT(Loudness().x, 0.05f);
  source.Owner().Destroy();
  EXPECT_LT(Loudness().x, 1e-4f);
}

TEST_F(Sound, WithoutASoundDeviceStillEndsOnTime) {
  // What a machine without a sound card leaves: no device and nothing mixed.
  Mixer::Stop();
  source.Play();
  // No samples come, yet time passes: 0.9 s is short of the clip's second and 1.1 s is beyond it.
  EXPECT_TRUE(game.Listen(0.9).empty());
  EXPECT_TRUE(source.Playing());
  game.Run(0.2);
  EXPECT_FALSE(source.Playing());
}

}  // namespace
