/*
 * Handles the contacts of one cube: a fast enough contact jolts its body, and while the frame's
 * shared allowance lasts it also plays a clack and reports the blow to the pool.
 */
#include "rock/debris/debris_sound.h"

#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"
#include "rock/debris/debris_pool.h"

namespace {

/// Slower contacts are silent and disturb nothing.
constexpr float QuietSpeed = 1.1f;
constexpr int MaxPerFrame = 6;

std::int64_t frame = 0;
int heard = 0;

/// All cubes share a few clacks in each frame.
bool TakeTurn() {
  if (frame != Time::Frame()) {
    frame = Time::Frame();
    heard = 0;
  }
  return ++heard <= MaxPerFrame;
}

}  // namespace

void DebrisSound::OnContact(const Contact& contact) {
  const float speed = Length(contact.relativeVelocity);
  if (speed < QuietSpeed) return;
  if (contact.other.Body()) DebrisPool::Jolted(body);
  if (!TakeTurn()) return;

  // At a speed of 3 InverseLerp gives 0.5, which makes the third argument 0.55.
  Sfx::Play(SfxId::Clack, Owner().Position(), 0.1f + 0.9f * InverseLerp(1, 5, speed), 1);
  if (DebrisPool::I) DebrisPool::I->Struck(contact.other, speed);
}
