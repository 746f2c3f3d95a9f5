#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "support/menu_steps.h"

namespace {

TEST(Startup, WhatTheFirstWorldBuildNeedsIsReadWhileTheTitleShows) {
  GameHarness game;
  WaitForTitle(game);
  // The view beyond the exit door, the paper of the notes and the scratched tally, which a build would read behind
  // the fade.
  EXPECT_TRUE(Shader::Loaded("Models/Outside"));
  for (const char* picture : {"Props/note", "Decals/tally"}) {
    EXPECT_TRUE(Resources::Shelf<Texture>::made.contains(picture)) << picture;
  }
}

}  // namespace
