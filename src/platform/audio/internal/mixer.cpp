/*
 * Turns the state of sound sources into OpenAL calls once per update. Play only queues a voice;
 * Update then applies each source's fields to the device, advances the clocks, and drops voices
 * that have ended. The clock runs on game time and not on the device, so sources also finish
 * without a sound card. When mixing to memory, Update finally renders as many frames as the
 * elapsed time calls for.
 */
#include "platform/audio/internal/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

/// One playing of a clip.
struct Mixer::Voice {
  // Null once the source is gone or has started another playing.
  Ref<SoundSource> source;
  // Held separately, so a new clip on the source does not disturb this playing.
  SoundClipPtr clip;
  // In seconds of the clip.
  double playhead = 0;
  // 0 until the voice is first sounded, and for good without a device.
  ALuint handle = 0;
};

struct Mixer::State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool toMemory = false;
  double framesOwed = 0;
  std::vector<float> lastMix;
  Ref<SoundListener> listener;
  std::vector<Voice> voices;
  /// The device runs a little behind the game, so a clip that has ended here is left to ring out there.
  std::vector<ALuint> ringingOut;
  // One upload per clip, shared by its voices. The keys own their clips, which therefore stay in
  // memory until Stop.
  std::map<SoundClipPtr, ALuint> buffers;
};

Mixer::State Mixer::state;

namespace {

/// OpenAL is right-handed: without this the ears swap.
Vec3 ToAl(Vec3 v) { return {v.x, v.y, -v.z}; }

ALint Query(ALuint handle, ALenum what) {
  ALint value = 0;
  alGetSourcei(handle, what, &value);
  return value;
}

ALuint Upload(const SoundClip& clip) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), SoundClip::SampleRate);
  return buffer;
}

void Configure(ALuint handle, const SoundSource& source) {
  // A sound without a place sits at the origin relative to the listener, which is at the ears, so
  // distance does not fade it.
  const Vec3 position = source.spatial ? ToAl(source.Owner().Position()) : Vec3(0);
  alSourcefv(handle, AL_POSITION, &position.x);
  alSourcei(handle, AL_SOURCE_RELATIVE, !source.spatial);
  alSourcef(handle, AL_REFERENCE_DISTANCE, source.minDistance);
  alSourcef(handle, AL_MAX_DISTANCE, source.maxDistance);
  alSourcef(handle, AL_GAIN, Clamp01(source.volume));
  alSourcef(handle, AL_PITCH, source.pitch);
  alSourcei(handle, AL_LOOPING, source.loop);
}

void PlaceEars(const Node& head) {
  const Vec3 position = ToAl(head.Position());
  // OpenAL reads six floats in a row: forward, then up.
  const Vec3 orientation[] = {ToAl(head.Forward()), ToAl(head.Up())};
  alListenerfv(AL_POSITION, &position.x);
  alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA and OpenAL print their reasons on every start, which the game says in a line of its own.
/// A log level that the player set is kept.
void QuietenSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", false);
  snd_lib_error_set_handler(IgnoreAlsaError);
}

bool DeleteIfSilent(ALuint handle) {
  if (Query(handle, AL_SOURCE_STATE) == AL_PLAYING) return false;
  alDeleteSources(1, &handle);
  return true;
}

}  // namespace

void Mixer::Start(bool toMemory) {
  // The limiter keeps a blast and two dozen other voices from clipping.
  constexpr ALCint ForSpeakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  // Fixes the format that Update relies on: two floats per frame at the clips' sample rate.
  constexpr ALCint ForMemory[] = {ALC_OUTPUT_LIMITER_SOFT,
                                  ALC_TRUE,
                                  ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  SoundClip::SampleRate,
                                  0};
  Speakers::SetVolume(1);
  state.toMemory = toMemory;
  QuietenSoundLibraries();
  state.device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (state.device) state.context = alcCreateContext(state.device, toMemory ? ForMemory : ForSpeakers);
  // Also covers a device that did not open, since the context is then never created.
  if (!state.context) {
    Log::Warning("No sound device could be opened; the game plays without sound.");
    return;
  }
  alcMakeContextCurrent(state.context);
  // Fades in a straight line: with distances 1 and 18, a sound 9.5 away has half its gain.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  alDopplerFactor(0);
}

void Mixer::Stop() {
  if (state.context) {
    for (const Voice& voice : state.voices) state.ringingOut.push_back(voice.handle);
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context in turn goes before its device.
    for (const ALuint handle : state.ringingOut) alDeleteSources(1, &handle);
    for (const auto& [clip, buffer] : state.buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
  }
  if (state.device) alcCloseDevice(state.device);
  state = {};
}

void Mixer::SetSuspended(bool suspended) {
  // A loopback device advances only when Update asks it for frames, so it needs no pausing.
  if (state.context && !state.toMemory) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(state.device);
}

void Mixer::SetListener(SoundListener& listener) { state.listener = listener; }

void Mixer::Play(SoundSource& source) {
  for (Voice& voice : state.voices) {
    // Cuts the earlier playing loose; the next Update silences and drops it, while the new voice
    // starts from the beginning.
    if (voice.source.Get() == &source) voice.source = nullptr;
  }
  state.voices.push_back({source, source.clip});
}

void Mixer::Update(double seconds) {
  if (state.context) {
    alListenerf(AL_GAIN, Speakers::Volume());
    if (state.listener) PlaceEars(state.listener->Owner());
    std::erase_if(state.ringingOut, DeleteIfSilent);
    // Comes before the clocks advance. A source stopped by the game is thus silenced at once,
    // while one that KeepTime ends below is not told to stop and can ring out.
    for (Voice& voice : state.voices) Sound(voice);
  }
  for (Voice& voice : state.voices) {
    if (KeepTime(voice, seconds)) continue;
    if (voice.handle) state.ringingOut.push_back(voice.handle);
    // Marks the voice for removal after the loop.
    voice.clip = nullptr;
  }
  std::erase_if(state.voices, [](const Voice& voice) { return !voice.clip; });

  if (!state.context || !state.toMemory) return;
  // Carries the fraction of a frame over: at 144 updates a second each owes 306.25 frames, so
  // three render 306 and the fourth 307.
  state.framesOwed += seconds * SoundClip::SampleRate;
  const auto frames = static_cast<ALCsizei>(state.framesOwed);
  state.framesOwed -= frames;
  state.lastMix.resize(2 * static_cast<std::size_t>(frames));
  if (frames > 0) alcRenderSamplesSOFT(state.device, state.lastMix.data(), frames);
}

// The view holds until the next Update or Stop.
std::span<const float> Mixer::LastMix() { return state.lastMix; }

/// Returns whether the voice goes on.
bool Mixer::KeepTime(Voice& voice, double seconds) {
  SoundSource* source = voice.source.Get();
  if (!source) return false;
  if (source->Playing() && !source->loop) {
    // At pitch 2, a clip of two seconds ends after one. Paused and looping sources skip this, so a
    // loop goes on until it is stopped.
    voice.playhead += seconds * source->pitch;
    if (voice.playhead >= voice.clip->Seconds()) source->Stop();
  }
  return source->state != SoundSource::State::Stopped;
}

void Mixer::Sound(Voice& voice) {
  const SoundSource* source = voice.source.Get();
  if (!source || source->state == SoundSource::State::Stopped) {
    if (voice.handle) alSourceStop(voice.handle);
    return;
  }
  if (!voice.handle) {
    // A clip seen for the first time gets an entry of 0 here, which triggers the upload.
    ALuint& buffer = state.buffers[voice.clip];
    if (!buffer) buffer = Upload(*voice.clip);
    alGenSources(1, &voice.handle);
    alSourcei(voice.handle, AL_BUFFER, static_cast<ALint>(buffer));
  }
  Configure(voice.handle, *source);
  // A source that OpenAL reports as stopped is not started again: the device may reach the end
  // just before the playhead, and the clip would be heard twice.
  const ALint heard = Query(voice.handle, AL_SOURCE_STATE);
  if (!source->Playing()) {
    alSourcePause(voice.handle);
  } else if (heard == AL_INITIAL || heard == AL_PAUSED) {
    alSourcePlay(voice.handle);
  }
}
