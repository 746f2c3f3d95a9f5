/*
 * Places C4 and runs the armed block. TryPlace aims, pays and sticks the charge on; the component
 * then ages by itself, blinks its LED and ends in the blast that Dynamite provides for both
 * charges. BuildBlock needs no component, so PlaceTool can build the bare model too.
 */
#include "player/explosives/c4.h"

#include "game/progress/progress.h"
#include "game/services/sfx.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/node.h"
#include "platform/scene/resources.h"
#include "player/explosives/dynamite.h"

namespace {

constexpr float StandOff = 0.02f;
const Vec3 LabelAt = C4::ModelAt + Vec3(-0.006f, 0.077f, -0.006f);
const Vec3 LedAt{0.023f, -0.005f, -0.136f};

}  // namespace

bool C4::TryPlace(const Node& eye) {
  const auto spot = Dynamite::Find(eye);
  // Without a spot UseOne is never reached, so aiming at nothing costs no block.
  if (!spot || !Progress::UseOne(ShopItemId::C4)) return false;
  Node& node = Node::Create("C4");
  ChargeMount::Stick(node, *spot, StandOff);
  node.Add<C4>(spot->normal);
  Sfx::Play(SfxId::Clack, spot->point, 0.6f, 0.8f);
  return true;
}

Node& C4::BuildBlock(Node& root) {
  ChargeMount::AddModel(root, "Props/C4", "Block").SetLocalPose(ModelAt, ModelTurn);

  Node& label = CreatePrimitive(Primitive::Quad, "Label", &root, Resources::Load<Material>("Props/C4Label")).Owner();
  label.SetLocalPose(LabelAt, Euler(90, 0, 0));
  label.SetLocalScale({0.092f, 0.083f, 1});

  Node& lamp = ChargeMount::AddLamp(root, "Led", {1, 0.15f, 0.1f});
  lamp.SetLocalPosition(LedAt);
  lamp.SetLocalScale(0.016f);
  return lamp;
}

void C4::OnCreate() { led = &BuildBlock(Owner()); }

void C4::OnUpdate() {
  age += Time::Delta();
  // The rate climbs with age, so the blinks quicken: 14 have passed at 2 s (2 * 7), and 48 at the
  // full 4 s (4 * 12).
  const float blinks = age * Lerp(2.f, 12.f, age / Fuse);
  led->SetActive(Repeat(blinks, 1) < 0.5f);
  if (age < Fuse && ChargeMount::Supported(Owner(), normal)) return;

  Dynamite::Detonate(ChargeMount::BlastCentre(Owner(), normal), normal, Radius, Damage, DustShare);
  Owner().Destroy();
}
