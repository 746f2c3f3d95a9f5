#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class SoundSource;

enum class SfxId { Step, Whoosh, Punch, Break, Clack, Suck, Coin, Grind, Metal };

/// Plays every sound effect, on a fixed pool of voices.
class Sfx final : public Component {
 public:
  struct Group {
    SfxId id;
    /// Variants: no two plays in a row use the same one.
    std::vector<SoundClipPtr> clips;
    float volume = 1;
    float pitchJitter = 0.08f;
    /// Whether a play with a position is heard from there.
    bool spatial = false;
    int maxVoices = 4;
    /// The least real time between two starts.
    float minInterval = 0;
  };

  static inline Ref<Sfx> I;

  /// Silent in a scene without the component, and for an id without clips.
  static void Play(SfxId id, std::optional<Vec3> position = std::nullopt, float volume = 1, float pitch = 1);

  explicit Sfx(const std::vector<Group>& groups);

 private:
  struct Channel {
    bool TooSoon() const;
    void MakeRoom();
    const SoundClipPtr& NextClip();

    Group group;
    /// Oldest first.
    std::vector<Ref<SoundSource>> playing;
    std::optional<double> lastPlay;
    int lastClip = -1;
  };

  void OnCreate() override;

  SoundSource& TakeVoice();

  std::map<SfxId, Channel> byId;
  std::vector<Ref<SoundSource>> pool;
  std::size_t next = 0;
};
