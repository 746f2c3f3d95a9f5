/*
 * Builds the effects player from made-up groups and follows which of its voices sound, with which
 * clip, volume, pitch and place. Voices are told apart by their index among the sound sources
 * below the player's node, and new plays take them in turn, which the expected indices rely on.
 */
#include "game/services/sfx.h"

#include <gmock/gmock.h>

#include "game/services/settings.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/node.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SoundEffects : public testing::Test {
 protected:
  static std::vector<SoundClipPtr> Clips(int count) {
    std::vector<SoundClipPtr> clips(count);
    for (SoundClipPtr& clip : clips) {
      // Each clip is an object of its own, so comparing pointers tells which one a voice was
      // given.
      clip = std::make_shared<SoundClip>();
      clip->samples.resize(SoundClip::SampleRate);
    }
    return clips;
  }

  void Use(const std::vector<Sfx::Group>& groups) {
    voices = Node::Create("Sfx").Add<Sfx>(groups).Owner().AllBelow<SoundSource>();
  }

  std::vector<int> Sounding() const {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(voices); ++i) {
      if (voices[i]->Playing()) indices.push_back(i);
    }
    return indices;
  }

  Harness game;
  std::vector<SoundSource*> voices;
};

TEST_F(SoundEffects, AnIdKeepsToItsIntervalAndGivesUpItsOldestVoice) {
  // No player exists yet, so this must pass without effect.
  Sfx::Play(SfxId::Clack);
  Use({{.id = SfxId::Clack, .clips = Clips(1), .maxVoices = 2, .minInterval = 0.1f}, {.id = SfxId::Coin}});
  Sfx::Play(SfxId::Coin);
  Sfx::Play(SfxId::Step);
  // Calls come at 0, 0.05, 0.1, 0.15 and 0.2 seconds; the interval of 0.1 lets the first, third
  // and fifth through, on voices 0, 1 and 2. The limit of two then silences voice 0.
  for (int i = 0; i < 5; ++i) {
    Sfx::Play(SfxId::Clack);
    game.Run(0.05);
  }
  EXPECT_THAT(Sounding(), ElementsAre(1, 2));
}

TEST_F(SoundEffects, AStolenVoiceBelongsToItsNewSound) {
  Use({{.id = SfxId::Coin, .clips = Clips(1), .maxVoices = 1},
       {.id = SfxId::Clack, .clips = Clips(1), .maxVoices = 99}});
  Sfx::Play(SfxId::Coin);
  const SoundClipPtr coin = voices[0]->clip;
  // The 24 plays take voices 1 to 23 and then voice 0 from the coin. The next coin must not stop
  // voice 0 as its own old one, though its limit is 1.
  for (int i = 0; i < 24; ++i) Sfx::Play(SfxId::Clack);
  Sfx::Play(SfxId::Coin);
  EXPECT_THAT(Sounding(), SizeIs(24));
  EXPECT_NE(voices[0]->clip, coin);
  EXPECT_EQ(voices[1]->clip, coin);
}

TEST_F(SoundEffects, PlaysVaryWithinTheirGroupsLimits) {
  Use({{.id = SfxId::Punch, .clips = Clips(2), .volume = 0.5f, .spatial = true},
       {.id = SfxId::Coin, .clips = Clips(1)}});
  Settings::SetEffectsVolume(0.5f);
  // The coin uses up voice 0, so that play i below lands on voice i.
  Sfx::Play(SfxId::Coin, Vec3(1));
  EXPECT_FALSE(voices[0]->spatial);
  for (int i = 1; i < 20; ++i) {
    const bool placed = i % 2 == 0;
    Sfx::Play(SfxId::Punch, placed ? std::optional(Vec3(i)) : std::nullopt, 0.4f, 2);
    EXPECT_NE(voices[i]->clip, voices[i - 1]->clip);
    // Group 0.5, setting 0.5 and call 0.4 multiply to 0.1, and the variation may only lower it, to
    // about 0.088.
    EXPECT_NEAR(voices[i]->volume, 0.094f, 0.006f);
    EXPECT_NEAR(voices[i]->pitch, 2, 0.16f);
    EXPECT_EQ(voices[i]->spatial, placed);
    EXPECT_EQ(voices[i]->Owner().Position(), Vec3(placed ? i : 0));
  }
}

}  // namespace
