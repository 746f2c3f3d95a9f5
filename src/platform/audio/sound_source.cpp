/*
 * Changes only the state of a source; the mixer acts on it at its next update.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/internal/mixer.h"

namespace {

float masterVolume = 1;

}  // namespace

void SoundSource::Play() {
  // A source that cannot play is stopped, which also ends whatever it was playing.
  if (!clip || !Running()) return Stop();
  state = State::Playing;
  Mixer::Play(*this);
}

void SoundSource::Stop() { state = State::Stopped; }

void SoundSource::Pause() {
  if (state == State::Playing) state = State::Paused;
}

void SoundSource::Resume() {
  if (state == State::Paused) state = State::Playing;
}

void SoundListener::OnEnable() { Mixer::SetListener(*this); }

float Speakers::Volume() { return masterVolume; }

void Speakers::SetVolume(float volume) { masterVolume = volume; }
