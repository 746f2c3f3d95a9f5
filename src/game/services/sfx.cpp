/*
 * Plays effects by id on a shared pool of voices. A play must pass its channel's interval, then
 * makes room under the channel's limit, takes a voice from the pool, and sets it up with a random
 * variant, volume and pitch. Channels only refer to voices, so a voice that changes hands must
 * first leave every channel's list.
 */
#include "game/services/sfx.h"

#include <fmt/core.h>

#include "game/services/settings.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"

namespace {

constexpr int Voices = 24;
constexpr float FullVolumeWithin = 1;
constexpr float SilentBeyond = 18;
constexpr float LeastVolumeJitter = 0.88f;

}  // namespace

Sfx::Sfx(const std::vector<Group>& groups) {
  // A later group with the same id replaces the earlier one.
  for (const Group& group : groups) byId.insert_or_assign(group.id, Channel{.group = group});
}

void Sfx::OnCreate() {
  I = this;
  for (int i = 0; i < Voices; ++i) {
    SoundSource& voice = Owner().AddChild(fmt::format("Voice{}", i)).Add<SoundSource>();
    voice.minDistance = FullVolumeWithin;
    voice.maxDistance = SilentBeyond;
    pool.emplace_back(voice);
  }
}

void Sfx::Play(SfxId id, std::optional<Vec3> position, float volume, float pitch) {
  if (!I || !I->byId.contains(id)) return;
  Channel& channel = I->byId.at(id);
  const Group& group = channel.group;
  if (group.clips.empty() || channel.TooSoon()) return;

  channel.MakeRoom();
  SoundSource& voice = I->TakeVoice();
  voice.clip = channel.NextClip();
  // The effects option is read at the start of a sound, so changing it leaves sounds already
  // playing as they are.
  voice.volume = group.volume * volume * Settings::EffectsVolume() * Random::Range(LeastVolumeJitter, 1);
  // A jitter of 0.08 gives 0.92 to 1.08 times the requested pitch.
  voice.pitch = Random::Range(1 - group.pitchJitter, 1 + group.pitchJitter) * pitch;
  voice.spatial = position && group.spatial;
  if (position) voice.Owner().SetPosition(*position);
  voice.Play();

  channel.playing.emplace_back(voice);
  channel.lastPlay = Time::UnscaledNow();
}

SoundSource& Sfx::TakeVoice() {
  // With every voice busy the cursor comes full circle, and the voice under it is cut short.
  for (int tried = 0; tried < Voices && pool[next]->Playing(); ++tried) next = (next + 1) % Voices;
  SoundSource& voice = *pool[next];
  next = (next + 1) % Voices;
  voice.Stop();
  // Its last sound must not go on counting it, and later stop it in the middle of another.
  for (auto& [id, channel] : byId) std::erase(channel.playing, Ref(voice));
  return voice;
}

bool Sfx::Channel::TooSoon() const {
  return lastPlay && static_cast<float>(Time::UnscaledNow() - *lastPlay) < group.minInterval;
}

void Sfx::Channel::MakeRoom() {
  std::erase_if(playing, [](const Ref<SoundSource>& voice) { return !voice || !voice->Playing(); });
  // The empty test matters for a limit of 0, where front() would have nothing to return.
  if (playing.empty() || std::ssize(playing) < group.maxVoices) return;
  playing.front()->Stop();
  playing.erase(playing.begin());
}

const SoundClipPtr& Sfx::Channel::NextClip() {
  const int count = static_cast<int>(group.clips.size());
  const int drawn = Random::Index(count);
  // With three clips, drawing 2 right after 2 gives 0. A single clip has no neighbour and simply
  // repeats.
  lastClip = drawn == lastClip ? (drawn + 1) % count : drawn;
  return group.clips[lastClip];
}
