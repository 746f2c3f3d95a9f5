/*
 * Checks that options read as their defaults, are clamped and stored, and reach the speakers and
 * the display. Each test boots the settings on a harness of its own, changes options through the
 * setters or writes the store directly, then looks at the store and at what the platform reports.
 */
#include "game/services/settings.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "platform/system/preferences.h"
#include "support/harness.h"

namespace {

class Options : public testing::Test {
 protected:
  // The harness is a member, so it is built before this body boots the settings.
  Options() { Settings::Boot(); }

  Harness game;
};

TEST_F(Options, ReadAsTheirDefaultsWhileNothingIsStored) {
  EXPECT_EQ(Settings::MouseSensitivity(), 1);
  EXPECT_FALSE(Settings::InvertY());
  EXPECT_EQ(Settings::CameraShake(), 1);
  EXPECT_TRUE(Settings::ControlHints());
  const std::pair<float, float> volumes[]{{Settings::MasterVolume(), 0.8f},
                                          {Settings::EffectsVolume(), 1},
                                          {Settings::MachinesVolume(), 0.8f},
                                          {Settings::MusicVolume(), 0.6f}};
  for (const auto& [read, fallback] : volumes) EXPECT_EQ(read, fallback);
  EXPECT_EQ(Settings::WindowMode(), 1);
  EXPECT_EQ(Settings::ResolutionIndex(), -1);
  EXPECT_FALSE(Settings::VSync());
  EXPECT_EQ(Settings::FrameCapIndex(), 1);
}

TEST_F(Options, AreClampedStoredAndResetByTab) {
  // The values lie outside their ranges on purpose: 5 is stored as 3, a volume of -1 acts as 0 and
  // frame cap index 9 becomes 5.
  Settings::SetMouseSensitivity(5);
  Settings::SetInvertY(true);
  Settings::SetMasterVolume(-1);
  Settings::SetFrameCapIndex(9);
  EXPECT_EQ(Preferences::GetFloat("KVL.opt.sens", 0), 3);
  EXPECT_EQ(Preferences::GetInt("KVL.opt.invertY", 0), 1);
  EXPECT_EQ(Preferences::GetInt("KVL.opt.fps", 0), 5);
  EXPECT_EQ(Speakers::Volume(), 0);

  Settings::Reset("audio");
  EXPECT_EQ(Speakers::Volume(), 0.8f);
  // Loading again drops what was only held in memory, so the sensitivity of 3 must have been saved
  // by the audio reset.
  Preferences::Load();
  EXPECT_EQ(Settings::MouseSensitivity(), 3) << "resetting saves the other tabs' values";
  Settings::Reset("game");
  EXPECT_EQ(Settings::MouseSensitivity(), 1);
  EXPECT_FALSE(Settings::InvertY());
  EXPECT_EQ(Settings::FrameCapIndex(), 5);
}

TEST_F(Options, VerticalSyncSuspendsTheFrameCap) {
  Settings::SetFrameCapIndex(2);
  // The chosen index 2 survives synchronisation: the cap goes to -1 while it is on and returns to
  // 120 afterwards.
  for (const auto& [sync, cap] : {std::pair{true, -1}, {false, 120}}) {
    Settings::SetVSync(sync);
    EXPECT_EQ(Display::VSync(), sync);
    EXPECT_EQ(Display::FrameCap(), cap);
  }
}

TEST_F(Options, OnlyTheDisplaysOwnOptionsTouchIt) {
  EXPECT_EQ(Display::CurrentMode(), Display::Mode::Borderless);
  // Set past the settings, this mode is a marker that would vanish if a music change applied the
  // display options too.
  Display::SetMode(Display::Mode::Fullscreen);
  Settings::SetMusicVolume(0.1f);
  EXPECT_EQ(Display::CurrentMode(), Display::Mode::Fullscreen);
  Settings::SetWindowMode(7);
  EXPECT_EQ(Display::CurrentMode(), Display::Mode::Windowed);

  const Display::Resolution first = Settings::Resolutions().front();
  Settings::SetResolutionIndex(0);
  // An index beyond the list leaves the size of entry 0 in place.
  Settings::SetResolutionIndex(999);
  EXPECT_EQ(Display::Size(), IVec2(first.width, first.height));
}

TEST_F(Options, NonsenseInTheStoreActsAsTheDefault) {
  // Written straight to the store, these skip the setters' clamping. Index 6 then acts as the
  // default 60, not as the highest index, 5.
  for (const auto& [index, volume] : {std::pair{-1, NAN}, {6, INFINITY}}) {
    Preferences::SetInt("KVL.opt.fps", index);
    Preferences::SetFloat("KVL.opt.vol.master", volume);
    Settings::Apply();
    EXPECT_EQ(Display::FrameCap(), 60);
    EXPECT_EQ(Speakers::Volume(), 0.8f);
  }
}

}  // namespace
