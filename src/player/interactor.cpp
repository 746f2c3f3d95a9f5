/*
 * While the controls are live, casts a ray from the eye each frame and settles on one thing to use
 * or one treasure to pick up. That single result drives the outline, the prompt, the target flag
 * and the action on a press, so they agree with one another. With neither in sight, a press throws
 * what the placer holds.
 */
#include "player/interactor.h"

#include <array>

#include "game/services/loc.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "player/controls.h"
#include "player/interactable.h"
#include "player/outline.h"
#include "player/player_controller.h"
#include "player/treasure/placer.h"
#include "player/treasure/valuable.h"
#include "rock/game_layers.h"
#include "ui/hud/hud.h"
#include "ui/touch/android_touch_bridge.h"
#include "world/dressing/decor.h"

namespace {

/// What the interact button would act on: at most one of the two.
struct Sight {
  Interactable* thing = nullptr;
  Valuable* item = nullptr;
};

/// The nearest node along the view, looking through props that are mere decoration.
Node* NodeInSight(const Node& eye) {
  std::array<RayHit, 16> hits;
  const RayHit* nearest = nullptr;
  for (const RayHit& hit :
       Physics::RaycastAll(eye.Position(), eye.Forward(), Interactor::Reach, QueryMask::Usable, hits)) {
    const Node& node = hit.collider->Owner();
    // Decoration that can also be used or picked up still counts.
    if (node.GetAbove<Decor>() && !node.GetAbove<Interactable>() && !node.GetAbove<Valuable>()) continue;
    // Compares distances itself, so the order of the hits does not matter.
    if (!nearest || hit.distance < nearest->distance) nearest = &hit;
  }
  return nearest ? &nearest->collider->Owner() : nullptr;
}

Sight Find(const Node& eye) {
  const Node* node = NodeInSight(eye);
  if (!node) return {};
  // An interactable takes precedence even when it has no verb: the search ends there and never
  // falls through to a valuable.
  if (auto* thing = node->GetAbove<Interactable>()) return {.thing = thing->Verb() ? thing : nullptr};
  auto* item = node->GetAbove<Valuable>();
  return {.item = item && item->CanPickUp() ? item : nullptr};
}

std::optional<std::string> Prompt(Sight sight) {
  if (sight.thing) return sight.thing->Verb();
  if (sight.item) return Loc::T("verb.pick_up");
  if (Placer::Holding()) return Loc::T("verb.throw");
  return std::nullopt;
}

void Show(Sight sight) {
  Outline::Show(sight.thing ? &sight.thing->Owner() : sight.item ? &sight.item->Owner() : nullptr);
  Outline::Tick();
  if (Hud::I) Hud::I->SetInteract(Prompt(sight));
}

void Use(Sight sight) {
  if (sight.thing) return sight.thing->Interact();
  if (!Placer::I) return;
  if (sight.item) {
    Placer::I->Add(*sight.item, false);
  } else {
    Placer::I->ThrowAll();
  }
}

}  // namespace

void Interactor::OnUpdate() {
  const bool live = Controls::Live() && !PlayerController::OverlayOpen();
  // An empty sight still goes to Show, which takes the outline away once the controls are no
  // longer live.
  const Sight sight = live ? Find(Owner()) : Sight();
  Show(sight);
  hasTarget = live && (sight.thing || sight.item || Placer::Holding());
  if (live && (Input::Pressed(Key::E) || AndroidTouchBridge::ConsumeInteract())) Use(sight);
}

// The flag is static and would otherwise keep its last value once updates stop.
void Interactor::OnDisable() { hasTarget = false; }
