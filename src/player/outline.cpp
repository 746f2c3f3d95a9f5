/*
 * Outlines one node at a time by appending a mask and a rim material to its enabled renderers, and
 * keeps their earlier lists to put back. Show goes through Hide, so the old target is restored
 * before a new one is saved.
 */
#include "player/outline.h"

#include <vector>

#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/ease.h"

namespace {

constexpr float Width = 0.013f;
constexpr float PopSeconds = 0.22f;
constexpr float FadeSeconds = 0.12f;

struct Saved {
  Ref<MeshRenderer> renderer;
  std::vector<MaterialPtr> materials;
};

MaterialPtr mat;
Ref<Node> current;
std::vector<Saved> saved;
double shownAt = 0;

}  // namespace

namespace Outline {

void Show(Node* target) {
  // Lets callers pass the same target every frame without restarting the animation.
  if (target && target == current.Get()) return;
  Hide();
  if (!target) return;

  // A copy, because Tick writes the width and colour into it.
  if (!mat) mat = Resources::Load<Material>("FX/Outline")->Copy();
  const MaterialPtr mask = Resources::Load<Material>("FX/OutlineMask");
  current = target;
  shownAt = Time::UnscaledNow();
  for (MeshRenderer* renderer : target->AllBelow<MeshRenderer>()) {
    if (!renderer->Enabled()) continue;
    saved.push_back({renderer, renderer->materials});
    renderer->materials.insert(renderer->materials.end(), {mask, mat});
  }
  // Sets the starting width and colour at once, in place of those left by the last rim.
  Tick();
}

void Hide() {
  for (Saved& entry : saved) {
    if (entry.renderer) entry.renderer->materials = std::move(entry.materials);
  }
  saved.clear();
  current = nullptr;
}

void Tick() {
  if (!current) return;
  const auto t = static_cast<float>(Time::UnscaledNow() - shownAt);
  const float breath = 0.85f + 0.15f * std::sin(5 * t);
  mat->Set("_Width", Ease::OutBack(Clamp01(t / PopSeconds), 1.6f) * Width * breath);
  mat->Set("_Color", Colors::White.WithAlpha(0.95f * Clamp01(t / FadeSeconds)));
}

}  // namespace Outline
