/*
 * Follows the camera each frame, measuring how far it is outside the cell and whether it is in a
 * room, and from that fades a light behind it and sets the ambient light. The ambient light found
 * at the start is the base of each factor, so dimming never compounds, and disabling the component
 * puts it back. Shaders get the cell's half size and the rock's factor in one global vector.
 */
#include "world/dressing/depth_gloom.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "world/building/rooms.h"

namespace {

// Factors on the ambient light, and on the rock's colour beyond the cell.
constexpr float CellAmbient = 0.8f;
constexpr float DeepAmbient = 0.8f;
constexpr float RoomAmbient = 0.8f;
constexpr float DeepRock = 0.64f;
constexpr float RoomRock = 0.64f;

// The stretch outside the cell, in metres, over which the gloom sets in and the glow comes up.
constexpr float DarkFrom = 0.4f;
constexpr float DepthToDark = 0.05f;
constexpr float GlowFrom = 0.2f;
constexpr float GlowFull = 0.8f;

/// Each second.
constexpr float RoomFade = 1.5f;

constexpr Color GlowColour{1, 0.95f, 0.87f};
constexpr float TunnelGlow = 1.1f;
constexpr float RoomGlow = 1;
constexpr float GlowRange = 12;
constexpr float GlowBack = 0.8f;

constexpr float Unnoticeable = 0.01f;

// A full change from 0 to 1 takes two thirds of a second, whatever the frame rate.
float Faded(float from, float to) { return MoveTowards(from, to, Time::Delta() * RoomFade); }

}  // namespace

void DepthGloom::OnStart() {
  baseAmbient = Ambient::Get();
  Publish(DeepRock);
}

void DepthGloom::OnUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 eye = camera->Owner().Position();
  // The larger overrun in x or z, and 0 within the cell; height does not count. With a half width
  // of 3, x = -4 gives 1.
  const float outside = std::max({std::abs(eye.x) - roomHalf.x, std::abs(eye.z) - roomHalf.y, 0.0f});
  const bool inside = Rooms::At(eye) != nullptr;

  // In a tunnel the glow grows with distance: 0.5 m outside is halfway from 0.2 to 0.8, so it aims
  // at 0.5.
  UpdateGlow(eye - camera->Owner().Forward() * GlowBack, inside ? RoomGlow : InverseLerp(GlowFrom, GlowFull, outside));
  inRoom = Faded(inRoom, inside ? 1 : 0);
  UpdateAmbient(outside);
}

void DepthGloom::OnDisable() {
  if (baseAmbient) Ambient::Set(*baseAmbient);
}

void DepthGloom::UpdateGlow(Vec3 position, float want) {
  if (!glow) glow = Node::Create("TunnelGlow").Add<Light>(Light::Kind::Point, GlowColour, 0.0f, GlowRange);
  glowK = Faded(glowK, want);
  glow->SetEnabled(glowK > Unnoticeable);
  glow->intensity = glowK * TunnelGlow;
  glow->Owner().SetPosition(position);
}

void DepthGloom::UpdateAmbient(float outside) {
  // While the three ambient factors are equal, this blend stays at 0.8 wherever the camera is.
  const float k = Lerp(Lerp(CellAmbient, DeepAmbient, (outside - DarkFrom) / DepthToDark), RoomAmbient, inRoom);
  // `shown` starts at -1 so that the first factor is applied. It changes only on applying, so slow
  // drift adds up until it counts.
  if (!baseAmbient || std::abs(k - shown) < Unnoticeable) return;
  shown = k;
  Publish(Lerp(DeepRock, RoomRock, inRoom));
  Ambient::Set(*baseAmbient * k);
}

void DepthGloom::Publish(float rockFactor) const {
  ShaderGlobals::Set("_GloomRoom", Vec4(roomHalf, rockFactor, DepthToDark));
}
