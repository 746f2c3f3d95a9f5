/*
 * Lists the enabled cameras and converts points between the world and a viewport that runs from 0
 * to 1, with the depth in `z`.
 */
#include "platform/render/camera.h"

#include <vector>

#include "platform/scene/node.h"
#include "platform/system/display.h"

namespace {
std::vector<Camera*> cameras;
}

// The camera enabled longest is the main one; disabling it promotes the next, and enabling it
// again puts it last.
Camera* Camera::Main() { return cameras.empty() ? nullptr : cameras.front(); }

void Camera::OnEnable() { cameras.push_back(this); }

void Camera::OnDisable() { std::erase(cameras, this); }

// Half the view's size at depth 1: 90 degrees on 1600 by 800 gives (2, 1). The minimum of 1 avoids
// dividing by a height of 0.
Vec2 Camera::HalfView() const {
  const Vec2 screen = glm::max(Display::Size(), 1);
  return Vec2(screen.x / screen.y, 1) * std::tan(fieldOfView * 0.5f * DegToRad);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = Owner().DirectionToLocal(world - Owner().Position());
  if (seen.z == 0) return {};
  return {Vec2(seen) / (HalfView() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec3 direction((Vec2(viewport) * 2.0f - 1.0f) * HalfView(), 1);
  return Owner().Position() + Owner().DirectionToWorld(direction * viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Display::Size(), 1); }
