/*
 * Plays a written score into one long loop. Instrument makes every needed note once, Perform lays
 * copies of them along the timeline, and MakeTheme adds the hall's echo and interleaves the two
 * channels. The loop is closed twice: Perform folds the ringing notes back onto the start, and
 * MakeTheme lets the hall hear the ending before the first sample. A give-up shows as empty notes
 * or an empty signal, so each stage asks again before it uses what the last one made; the answer
 * must therefore stay true once it is.
 */
#include "content/sounds/theme.h"

#include <array>
#include <map>
#include <set>
#include <vector>

#include "content/sounds/synth.h"
#include "platform/core/math.h"
#include "platform/system/tasks.h"

using namespace Synth;

namespace {

// 80 beats a minute, so a bar lasts 2.25 s and the 32 bars of the score 72 s.
constexpr float Beat = 0.75f;
constexpr float BarSeconds = 3 * Beat;

/// MIDI note numbers.
// clang-format off
enum Pitch {
  // Must stay 0: a melody with fewer than six entries is filled up with zeros, so {G4} is one note
  // and five rests.
  Rest = 0,
  F2 = 41, G2 = 43, A2 = 45, Bb2 = 46, C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, Bb3 = 58,
  C4 = 60, Cs4 = 61, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70,
  C5 = 72, Cs5 = 73, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81,
};
// clang-format on

/// From the bass up, one note to a beat.
using Chord = std::array<Pitch, 3>;
constexpr Chord DMinor{D3, A3, F4};
constexpr Chord BFlat{Bb2, F3, D4};
constexpr Chord FMajor{F2, C3, A3};
constexpr Chord CMajor{C3, G3, E4};
constexpr Chord GMinor{G2, D3, Bb3};
constexpr Chord AMajor{A2, E3, Cs4};
constexpr Chord AMinor{A2, E3, C4};

struct Bar {
  Chord chord;
  /// One entry to a half beat; a note rings on through the rests after it.
  std::array<Pitch, 6> melody;
};

// clang-format off
constexpr Bar Score[] = {
    // The cell.
    {DMinor, {A4, Rest, Rest, Rest, D5, E5}},   {BFlat,  {F5, Rest, Rest, E5, D5}},
    {FMajor, {C5, Rest, Rest, Rest, A4}},       {CMajor, {G4}},
    {GMinor, {Bb4, Rest, Rest, A4, G4}},        {DMinor, {A4, Rest, Rest, Rest, F4}},
    {AMajor, {E4, Rest, Rest, Rest, A4}},       {AMajor, {}},
    // The same question, answered.
    {DMinor, {A4, Rest, Rest, Rest, D5, E5}},   {BFlat,  {F5, Rest, Rest, G5, F5}},
    {FMajor, {A5, Rest, Rest, Rest, F5}},       {CMajor, {E5}},
    {GMinor, {D5, Rest, Rest, C5, Bb4}},        {AMajor, {A4, Rest, Rest, Rest, Cs5}},
    {DMinor, {D5}},                             {DMinor, {}},
    // Daylight.
    {BFlat,  {D5, Rest, F5, Rest, G5}},         {FMajor, {A5, Rest, Rest, G5, F5}},
    {CMajor, {G5, Rest, Rest, Rest, E5}},       {AMinor, {C5}},
    {BFlat,  {D5, Rest, F5, Rest, G5}},         {FMajor, {A5, Rest, Rest, Rest, C5}},
    {GMinor, {D5, Rest, Rest, E5, F5}},         {AMajor, {E5}},
    // Back down.
    {DMinor, {A4, Rest, Rest, Rest, D5, E5}},   {BFlat,  {F5, Rest, Rest, E5, D5}},
    {GMinor, {Bb4, Rest, Rest, Rest, G4}},      {DMinor, {A4}},
    {BFlat,  {F4, Rest, Rest, G4, Bb4}},        {AMajor, {A4, Rest, Rest, Rest, E4}},
    {DMinor, {D4}},                             {AMajor, {}},
};
// clang-format on

float Hertz(Pitch pitch) { return 440 * std::exp2(static_cast<float>(pitch - A4) / 12); }

Signal FeltPiano(Pitch pitch) {
  // Low notes ring longer: 5.5 s for F2, about 3.9 s for A4 and 3.2 s for A5. The first mode gets
  // the full time and so sets the length of the note.
  const float ring = Lerp(5.5f, 3.2f, InverseLerp(F2, A5, static_cast<float>(pitch)));
  // Two strings a little out of tune with each other, and overtones stretched as a stiff wire's are.
  Signal note = Ring(Hertz(pitch), {{1, 0.6f, ring},
                                    {1.0011f, 0.4f, ring * 0.7f},
                                    {2.002f, 0.36f, ring * 0.55f},
                                    {3.007f, 0.16f, ring * 0.35f},
                                    {4.016f, 0.08f, ring * 0.22f},
                                    {5.03f, 0.035f, ring * 0.14f},
                                    {6.05f, 0.015f, ring * 0.1f}});
  // Fading in over 6 ms softens the strike; even the shortest note is far longer than that.
  const std::size_t felt = Samples(0.006f);
  for (std::size_t i = 0; i < felt; ++i) note[i] *= static_cast<float>(i) / static_cast<float>(felt);
  return note;
}

Signal Strings(Pitch pitch) {
  // About 3.26 s, a second more than a bar, so that a chord still fades while the next one swells.
  constexpr float Length = BarSeconds * 1.45f;
  Signal section;
  // The two tones drift in and out of step: for A3 they lie at 219.45 and 220.44 Hz, which beats
  // about once a second.
  for (const float detune : {0.9975f, 1.002f}) {
    Add(section, Tone(Hertz(pitch) * detune, Length, {1, 0.5f, 0.28f, 0.13f, 0.06f}), 0.5f);
  }
  return Swell(std::move(section), 0.4f);
}

/// Each of its notes, made once.
class Instrument {
 public:
  /// Makes the notes side by side on every core: they take most of the theme's time.
  Instrument(Signal (*voice)(Pitch), const std::set<Pitch>& pitches, const GiveUp& giveUp) {
    // Every entry exists before the threads start. They then only look up and fill their own
    // notes; inserting from several threads would corrupt the map.
    for (const Pitch pitch : pitches) notes[pitch];
    const std::vector<Pitch> all(pitches.begin(), pitches.end());
    ParallelFor(static_cast<int>(all.size()), 1, [&](int i) {
      if (!GivingUp(giveUp)) notes.at(all[i]) = voice(all[i]);
    });
  }

  // Throws for a pitch that was not in the set, and so for Rest.
  const Signal& Note(Pitch pitch) const { return notes.at(pitch); }

 private:
  std::map<Pitch, Signal> notes;
};

std::set<Pitch> ChordPitches() {
  std::set<Pitch> pitches;
  for (const Bar& bar : Score) pitches.insert(bar.chord.begin(), bar.chord.end());
  pitches.erase(Rest);
  return pitches;
}

std::set<Pitch> PlayedPitches() {
  std::set<Pitch> pitches = ChordPitches();
  for (const Bar& bar : Score) pitches.insert(bar.melody.begin(), bar.melody.end());
  // The melodies bring Rest in, and it has no sound to make.
  pitches.erase(Rest);
  return pitches;
}

/// What rings on past the last bar is folded onto the first.
Signal Perform(const GiveUp& giveUp) {
  const Instrument piano(FeltPiano, PlayedPitches(), giveUp);
  const Instrument strings(Strings, ChordPitches(), giveUp);
  // After a give-up some notes may be empty, so nothing may be built from them.
  if (GivingUp(giveUp)) return {};
  Dice hand(3);
  const std::size_t length = Samples(BarSeconds * std::size(Score));
  Signal mix;
  // Spares the mix from moving as it grows: the last notes ring on for less than 4 s.
  mix.reserve(length + Samples(8));
  const auto strike = [&](Pitch pitch, float force, float at) {
    // Up to 18 ms late, as a hand would be. A rest draws one number and a note two, so turning a
    // rest into a note changes the small irregularities of every strike after it.
    const float lateness = hand.Between(0, 0.018f);
    if (pitch != Rest) Add(mix, piano.Note(pitch), hand.Around(force, 0.1f), at + lateness);
  };

  float start = 0;
  for (const Bar& bar : Score) {
    // The bass falls on the first beat and is struck harder than the two notes above it, which
    // gives the waltz its sway.
    for (int beat = 0; beat < 3; ++beat) strike(bar.chord[beat], beat == 0 ? 0.5f : 0.3f, start + beat * Beat);
    for (int half = 0; half < 6; ++half) strike(bar.melody[half], half == 0 ? 0.9f : 0.7f, start + half * Beat / 2);
    // The strings bypass the strike, so they start exactly on the bar and draw no chance.
    for (const Pitch pitch : bar.chord) Add(mix, strings.Note(pitch), 0.07f, start);
    start += BarSeconds;
  }
  // The last bar's Cs4 is struck at 71.25 s and rings for 4.35 s, so its final 3.6 s sound over
  // the opening.
  for (std::size_t i = length; i < mix.size(); ++i) mix[i - length] += mix[i];
  mix.resize(length);
  return mix;
}

}  // namespace

SoundClipPtr MakeTheme(const GiveUp& giveUp) {
  constexpr float EchoSeconds = 3.5f;
  constexpr float Wet = 0.13f;
  const Signal dry = Perform(giveUp);
  if (GivingUp(giveUp)) return nullptr;
  // It is fed the last 7 s, twice its decay time, and that output is dropped. Anything older would
  // have faded by 120 dB.
  Reverb hall(3, EchoSeconds);
  // The hall first hears the ending, whose echo the beginning must carry.
  for (std::size_t i = dry.size() - Samples(2 * EchoSeconds); i < dry.size(); ++i) hall.Echo(dry[i]);

  Signal stereo;
  stereo.reserve(2 * dry.size());
  const std::size_t second = Samples(1);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    // Asks once for each second of sound rather than at every sample.
    if (i % second == 0 && GivingUp(giveUp)) return nullptr;
    const Reverb::Stereo echo = hall.Echo(dry[i]);
    // Both sides get the same dry sound, which keeps the instruments in the middle; only the echo
    // differs.
    stereo.push_back(dry[i] + echo.left * Wet);
    stereo.push_back(dry[i] + echo.right * Wet);
  }
  return ToClip(std::move(stereo), 2);
}
