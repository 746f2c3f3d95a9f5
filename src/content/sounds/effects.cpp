/*
 * Synthesizes the sound effects: each maker layers noise bursts, thumps and rings into a Signal
 * and draws its variations from a Dice. Variants runs a maker once per seed, and MakeGroups
 * gathers the clips with their playing settings. SoundGroups and MakeSoundGroupsAhead share one
 * store under a mutex, so the groups are made once, whichever comes first. The two motor loops
 * stay outside that store and are built anew on each call.
 */
#include "content/sounds/effects.h"

#include <mutex>
#include <optional>

#include "content/sounds/synth.h"

using namespace Synth;

namespace {

/// One stone knocking on another.
Signal Knock(float pitch, Dice& dice) {
  // The higher partials are weaker and shorter, and their ratios are drawn anew so that no two
  // stones ring quite alike. The first stays at 1, which keeps the knock at the pitch asked for.
  Signal knock = Ring(pitch, {{1, 0.7f, 0.05f},
                              {dice.Around(1.58f, 0.06f), 0.55f, 0.035f},
                              {dice.Around(2.31f, 0.06f), 0.4f, 0.025f},
                              {dice.Around(3.4f, 0.08f), 0.2f, 0.015f}});
  Add(knock, Burst(pitch * 1.8f, 0.9f, 0.022f, dice), 1);
  return knock;
}

/// Small stones, thick at first and then fewer and fainter.
Signal Scatter(int count, float seconds, float lowest, float highest, Dice& dice) {
  Signal stones;
  for (int i = 0; i < count; ++i) {
    // Squaring crowds the stones towards the start: a draw of 0.5 gives 0.25, so about half of
    // them fall in the first quarter of the time. The same value fades them, from full strength at
    // 0 to 0.15 of it at the end.
    const float late = std::pow(dice.Between(0, 1), 2.0f);
    const Signal stone = Knock(dice.Between(lowest, highest), dice);
    Add(stones, stone, dice.Between(0.3f, 1) * (1 - 0.85f * late), late * seconds);
  }
  // Levels the sum, so that callers set the loudness through the gain they pass to Add rather than
  // through the number of stones.
  return Normalize(std::move(stones));
}

Signal Step(Dice& dice) {
  // Drawn once and used for both later layers, so that the scrape and the grit start together, 45
  // to 70 ms after the heel.
  const float toe = dice.Between(0.045f, 0.07f);
  Signal step = Thump(dice.Around(150, 0.1f), 70, 0.13f);
  Add(step, Burst(dice.Around(520, 0.2f), 0.8f, 0.09f, dice), 0.8f);
  Add(step, Burst(dice.Around(1500, 0.2f), 0.6f, 0.13f, dice), 0.3f, toe);
  Add(step, Scatter(7, 0.09f, 2000, 3800, dice), 0.12f, toe);
  return InCell(std::move(step), 0.14f);
}

Signal Whoosh(Dice& dice) {
  const float length = dice.Around(0.24f, 0.12f);
  Signal air = BandPass(Noise(length, dice), 1150, 330, 1.8f);
  Add(air, BandPass(Noise(length, dice), 2800, 1300, 1.2f), 0.2f);
  return Swell(LowPass(std::move(air), 4500), 0.38f);
}

Signal Punch(Dice& dice) {
  Signal blow = Thump(dice.Around(210, 0.1f), dice.Around(62, 0.08f), 0.3f);
  Add(blow, Burst(dice.Around(340, 0.15f), 1, 0.16f, dice), 0.85f);
  Add(blow, Burst(dice.Around(1700, 0.15f), 0.7f, 0.04f, dice), 0.6f);
  // Saturation comes before the grit is added, so the stones stay crisp instead of being driven
  // along with the blow.
  blow = Saturate(std::move(blow), 1.8f);
  Add(blow, Scatter(6, 0.12f, 1400, 3200, dice), 0.12f, 0.015f);
  return InCell(std::move(blow), 0.12f);
}

Signal Break(Dice& dice) {
  // The layers start one after another: the crack at 0, large stones at 8 ms, small ones at 20 ms
  // and the faint long hiss at 30 ms.
  Signal rock = Burst(dice.Around(2400, 0.15f), 0.6f, 0.05f, dice);
  Add(rock, Burst(dice.Around(190, 0.15f), 0.8f, 0.55f, dice), 1.1f);
  Add(rock, Scatter(14, 0.3f, 330, 900, dice), 0.9f, 0.008f);
  Add(rock, Scatter(42, 0.6f, 1000, 3400, dice), 0.5f, 0.02f);
  Add(rock, Burst(3600, 0.5f, 0.85f, dice), 0.07f, 0.03f);
  return InCell(Saturate(std::move(rock), 1.2f), 0.14f);
}

/// Also every click of the screens, at up to 2.6 times the pitch: so it is low and dry.
Signal Clack(Dice& dice) {
  Signal clack = Knock(dice.Between(720, 1080), dice);
  Add(clack, Thump(380, 240, 0.05f), 0.55f);
  return InCell(LowPass(std::move(clack), 6000), 0.07f);
}

/// A cube that shoots up the tube and lands in the tank.
Signal Suck(Dice& dice) {
  Signal cube = Swell(BandPass(Noise(0.06f, dice), 500, 1700, 3), 0.75f);
  // This thump rises, from about 260 to 520, where those of the other effects fall. The ring that
  // follows at 55 ms is the landing.
  Add(cube, Thump(dice.Around(260, 0.08f), 520, 0.09f), 0.9f, 0.035f);
  Add(cube, Ring(dice.Around(690, 0.04f), {{1, 1, 0.07f}, {2.7f, 0.3f, 0.04f}}), 0.45f, 0.055f);
  return cube;
}

Signal Coin(Dice& dice) {
  constexpr float Pitch = 1760;
  // The partial at 1.004 lies about 7 Hz above the first at a pitch of 1760, and the two beat as a
  // shimmer. The lower chime, at 1320, sounds first.
  const auto chime = [&dice](float pitch) {
    return Ring(pitch,
                {{1, 1, 0.55f}, {1.004f, 0.4f, 0.45f}, {dice.Around(2.32f, 0.02f), 0.35f, 0.25f}, {3.9f, 0.12f, 0.1f}});
  };
  Signal coins = Burst(5200, 1.5f, 0.015f, dice);
  Add(coins, chime(Pitch * 0.75f), 0.6f);
  Add(coins, chime(Pitch), 0.8f, dice.Between(0.055f, 0.075f));
  return coins;
}

Signal Grind(Dice& dice) {
  constexpr int Teeth = 7;
  Signal grind = Swell(BandPass(Noise(0.32f, dice), 260, 150, 1.4f), 0.2f);
  for (int tooth = 0; tooth < Teeth; ++tooth) {
    const Signal crunch = Scatter(5, 0.03f, 420, 2300, dice);
    // The gain drops by 0.11 a tooth, to 0.34 for the seventh; with more than ten teeth it would
    // turn negative. The spacing is drawn per tooth and then multiplied, so later teeth stray
    // further from their beat: the last falls near 0.216 s.
    Add(grind, crunch, 1 - 0.11f * static_cast<float>(tooth), dice.Around(0.036f, 0.05f) * static_cast<float>(tooth));
  }
  return LowPass(Saturate(std::move(grind), 2.2f), 4200);
}

Signal Metal(Dice& dice) {
  // The close pair at 2.61 and 2.64 beats at about 7 Hz for a base of 233, which makes the plate
  // waver as it rings.
  Signal plate = Ring(dice.Around(233, 0.05f), {{1, 0.7f, 0.9f},
                                                {1.73f, 0.6f, 1.2f},
                                                {2.61f, 0.7f, 1.1f},
                                                {2.64f, 0.4f, 0.9f},
                                                {dice.Around(4.1f, 0.04f), 0.5f, 0.7f},
                                                {dice.Around(5.9f, 0.04f), 0.4f, 0.5f},
                                                {dice.Around(8.7f, 0.04f), 0.3f, 0.35f},
                                                {dice.Around(13.2f, 0.04f), 0.2f, 0.2f}});
  Add(plate, Thump(170, 80, 0.18f), 1.6f);
  Add(plate, Burst(3000, 0.8f, 0.03f, dice), 1.6f);
  return InCell(std::move(plate), 0.1f);
}

std::vector<SoundClipPtr> Variants(int count, Signal (*make)(Dice&)) {
  std::vector<SoundClipPtr> clips;
  for (int variant = 1; variant <= count; ++variant) {
    // The seed is the variant's number, so a maker gets the same draws in each run, and adding a
    // variant leaves the earlier ones as they were.
    Dice dice(variant);
    clips.push_back(ToClip(make(dice)));
  }
  return clips;
}

/// Tones of whole hertz come round exactly in this time.
constexpr float LoopSeconds = 2;

// Makes 2.2 seconds of noise, 0.2 more than the tones last, to give Loop the stretch it overlaps.
// The band stays at one frequency, since a sweep would not meet its own start.
Signal LoopingNoise(float frequency, float resonance, Dice& dice) {
  constexpr float Overlap = 0.2f;
  return Loop(BandPass(Noise(LoopSeconds + Overlap, dice), frequency, frequency, resonance), Overlap);
}

}  // namespace

namespace {

/// Empty when given up, between two clips.
std::optional<std::vector<Sfx::Group>> MakeGroups(const GiveUp& giveUp) {
  struct Row {
    SfxId id;
    int variants;
    Signal (*make)(Dice&);
    float volume, jitter;
    bool spatial;
    int voices;
    float interval;
  };
  // clang-format off
  constexpr Row Rows[] = {
      // id           variants        volume jitter spatial voices interval
      {SfxId::Step,   5, Step,        0.42f, 0.06f, false,  2,     0},
      {SfxId::Whoosh, 4, Whoosh,      0.42f, 0.08f, false,  3,     0.04f},
      {SfxId::Punch,  4, Punch,       1.0f,  0.07f, true,   3,     0},
      {SfxId::Break,  4, Break,       0.9f,  0.08f, true,   4,     0},
      {SfxId::Clack,  6, Clack,       0.5f,  0.1f,  true,   8,     0.015f},
      {SfxId::Suck,   4, Suck,        0.32f, 0.03f, false,  3,     0.04f},
      {SfxId::Coin,   3, Coin,        0.42f, 0.01f, false,  4,     0.06f},
      {SfxId::Grind,  4, Grind,       0.6f,  0.08f, true,   3,     0.09f},
      {SfxId::Metal,  3, Metal,       0.8f,  0.04f, true,   2,     0},
  };
  // clang-format on
  std::vector<Sfx::Group> groups;
  for (const Row& row : Rows) {
    // Asked once per row, so a request that comes while a row is being made waits for its clips to
    // finish. The groups made so far are then dropped.
    if (GivingUp(giveUp)) return std::nullopt;
    groups.push_back(
        {row.id, Variants(row.variants, row.make), row.volume, row.jitter, row.spatial, row.voices, row.interval});
  }
  return groups;
}

// Guards the store below, and is held during the making: a caller that arrives meanwhile waits
// instead of making the clips twice.
std::mutex making;
std::optional<std::vector<Sfx::Group>> made;

}  // namespace

// The reference outlives the lock, which works because the store is not assigned again once it is
// filled.
const std::vector<Sfx::Group>& SoundGroups() {
  const std::lock_guard lock(making);
  if (!made) made = MakeGroups({});
  return *made;
}

void MakeSoundGroupsAhead(const GiveUp& giveUp) {
  const std::lock_guard lock(making);
  // Giving up leaves the store empty, so the next call to either function starts from the first
  // row.
  if (!made) made = MakeGroups(giveUp);
}

SoundClipPtr MakeVacuumMotor() {
  Dice dice(1);
  Signal motor = Tone(118, LoopSeconds, {0.5f, 0.6f, 0.32f, 0.22f, 0.1f, 0.08f});
  // This tone and the next are 3 Hz apart, which gives a slow beat that comes round six times in
  // the loop, a whole number, so the seam stays hidden.
  Add(motor, Tone(706, LoopSeconds, {1, 0.25f}), 0.13f);
  Add(motor, Tone(709, LoopSeconds, {1}), 0.06f);
  Add(motor, LoopingNoise(850, 0.7f, dice), 1.7f);
  Add(motor, LoopingNoise(2300, 2, dice), 0.45f);
  return ToClip(std::move(motor));
}

/// It is played at less than half speed.
SoundClipPtr MakeShredderHum() {
  Dice dice(2);
  // The partials start as high as 150 because playback lowers them: at half speed this tone sounds
  // at 75 Hz, and its 11 Hz beat with the tone at 161 slows to 5.5.
  Signal hum = Tone(150, LoopSeconds, {1, 0.7f, 0.55f, 0.3f, 0.28f, 0.15f, 0.12f, 0.08f});
  Add(hum, Tone(161, LoopSeconds, {1, 0.5f, 0.3f}), 0.45f);
  Add(hum, LoopingNoise(700, 1.2f, dice), 1.2f);
  return ToClip(Saturate(std::move(hum), 0.6f));
}
