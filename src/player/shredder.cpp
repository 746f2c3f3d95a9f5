/*
 * Draws loose bodies down between rollers, shrinks them away there and pays for them. A trigger
 * hands bodies to Catch, which lists them in feeding; the physics step pulls on them until they
 * reach the rollers, and StartGrinding adds them to grinding. The frame update then moves, shrinks
 * and finally pays for them through the till. A payment sets thump to 1, and that one value drives
 * the extra roller speed, the rattle and the hum until it fades.
 */
#include "player/shredder.h"

#include <algorithm>
#include <utility>

#include "game/services/settings.h"
#include "game/services/sfx.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/primitives.h"
#include "player/ease.h"
#include "player/intake.h"
#include "player/motion.h"
#include "player/treasure/valuable.h"
#include "rock/debris/debris_pool.h"
#include "rock/walls/voxel_wall.h"

namespace {

// In the machine's own space, with y up from its base.
const Vec3 ZoneCenter{0, 0.7275f, 0};
// In height it reaches from 0.38 to 1.075. Escape lies 0.05 beyond its sides and 0.1 above its
// top, so a body that wavers at the edge is not dropped and caught in turn.
const Vec3 ZoneSize{0.79f, 0.695f, 0.86f};
/// A caught body that gets further than this has left the machine.
const Vec3 Escape{0.445f, 1.175f, 0.48f};
/// Half the mouth's width and depth.
constexpr float OpenX = 0.335f;
constexpr float OpenZ = 0.37f;
/// The rollers seize whatever reaches down to here.
constexpr float BiteY = 0.585f;
constexpr float NipY = 0.47f;
constexpr float NipHalfWidth = 0.25f;

/// Metres a second squared: for each metre off the middle, and downwards.
constexpr float PullIn = 30;
constexpr float PullDown = 30;
constexpr float WakeInterval = 0.1f;

constexpr float GrindTime = 0.22f;
/// The share of a grind that is spent on the way to the nip.
constexpr float Approach = 0.3f;
// In units a second: a thump of 1 is gone after 0.25 s.
constexpr float ThumpDecay = 4;
constexpr float HumPitch = 0.45f;

class ShredderZone final : public Component {
 public:
  explicit ShredderZone(Shredder& shredder) : machine(shredder) {}

  void OnTrigger(Collider& collider) override { machine.Catch(collider); }

 private:
  Shredder& machine;
};

ParticleSettings ChipSettings(MaterialPtr material) {
  ParticleSettings chips;
  chips.capacity = 200;
  chips.shape = {.kind = EmitterShape::Kind::ConeBase, .radius = 0.02f, .angle = 25, .rotation = Euler(-90, 0, 0)};
  chips.lifetime = {0.35f, 0.6f};
  chips.speed = {0.8f, 1.8f};
  chips.size = {0.012f, 0.028f};
  chips.rotation = {0, 2 * Pi};
  chips.gravity = 0.5f;
  chips.sizeOverLife = Curve::Linear(1, 0.3f);
  chips.material = std::move(material);
  chips.mesh = PrimitiveMesh(Primitive::Cube);
  return chips;
}

SoundSource& StartHum(Node& machine, SoundClipPtr clip) {
  auto& hum = machine.Add<SoundSource>();
  hum.clip = std::move(clip);
  hum.loop = hum.spatial = true;
  hum.maxDistance = 9;
  hum.volume = 0;
  hum.pitch = HumPitch;
  hum.Play();
  return hum;
}

}  // namespace

void Shredder::OnCreate() {
  Node& machine = Owner();
  Node& zone = machine.AddChild("CatchZone");
  zone.Add<BoxCollider>(ZoneCenter, ZoneSize).SetTrigger(true);
  zone.Add<ShredderZone>(*this);

  const Vec3 spread(0.365f, 0, 0.4f);
  // Fixed here in world space, so it does not follow a machine that is moved later. OnEnable
  // publishes this box and needs it filled by then.
  noRest = Bounds::Spanning(machine.PointToWorld({0, 0.2f, 0}) - spread, machine.PointToWorld({0, 3, 0}) + spread);

  if (parts.visual) visualRest = parts.visual->LocalPosition();
  if (parts.humClip) hum = &StartHum(machine, parts.humClip);
  if (parts.dustMaterial) chips = &machine.AddChild("GrindChips").Add<ParticleSystem>(ChipSettings(parts.dustMaterial));
  SetUpRollers();
}

void Shredder::SetUpRollers() {
  const auto z = [](const Ref<Node>& roller) { return roller->LocalPosition().z; };
  // Sorted from the highest z down, neighbours pair up: rollers at 0.3, 0.1, -0.1 and -0.3 give
  // nips at 0.2 and -0.2. An odd one at the end makes no nip.
  std::ranges::sort(parts.rollers, std::greater(), z);
  for (std::size_t k = 1; k < parts.rollers.size(); k += 2) {
    nipZ.push_back((z(parts.rollers[k - 1]) + z(parts.rollers[k])) / 2);
  }
  // StartGrinding takes the minimum over this list, which must not be empty.
  if (nipZ.empty()) nipZ.push_back(0);
}

void Shredder::OnEnable() { DebrisPool::NoRestZones.push_back(noRest); }

void Shredder::OnDisable() { std::erase(DebrisPool::NoRestZones, noRest); }

void Shredder::Catch(Collider& collider) {
  RigidBody* body = collider.Body();
  if (!body || body->Kinematic()) return;
  const bool grindable = HasLayer(DebrisPool::MovingMask, body->Owner().Layer()) || body->Owner().Get<Valuable>();
  // Listed once at most, or Feed would pull on it twice in a step.
  if (grindable && std::ranges::find(feeding, Ref(body)) == feeding.end()) feeding.emplace_back(body);
}

void Shredder::OnPhysicsStep() {
  if (Time::Now() >= nextWake && DebrisPool::I && DebrisPool::I->RestCount() > 0) {
    nextWake = Time::Now() + WakeInterval;
    // No more than the pool keeps moving: the rest wait for the next wake.
    DebrisPool::I->WakeInBox(noRest.Center(), noRest.HalfSize(), Quat(), DebrisPool::I->RoomForBodies());
  }
  // A body leaves the list when it is no longer loose, has escaped or has gone over to grinding.
  // Feed works on the body itself, so IsLoose is asked first.
  std::erase_if(feeding, [&](const Ref<RigidBody>& body) { return !Intake::IsLoose(body) || !Feed(*body); });
}

bool Shredder::Feed(RigidBody& body) {
  const bool heldByVacuum = !body.UsesGravity();
  // It stays listed wherever it is, but is not pulled. Once its gravity is back, the tests below
  // apply again.
  if (heldByVacuum) return true;

  const Vec3 local = Owner().PointToLocal(body.Position());
  if (std::abs(local.x) > Escape.x || std::abs(local.z) > Escape.z || local.y > Escape.y) return false;

  const bool inMouth = std::abs(local.x) <= OpenX && std::abs(local.z) <= OpenZ;
  // The centre must be over the opening, but it is the bottom of the bounds that must reach the
  // bite, so a large body is seized while its centre is still higher up.
  if (inMouth && Owner().PointToLocal(body.Shape()->WorldBounds().min).y <= BiteY) {
    StartGrinding(body, local);
    return false;
  }
  Pull(body, local);
  return true;
}

// Speed away from the middle or upwards is cancelled before the pull is added, so that a bounce
// dies at once. At x = 0.2 the sideways pull is 6 and the downward one 30.
void Shredder::Pull(RigidBody& body, Vec3 local) {
  Vec3 velocity = Owner().DirectionToLocal(body.Velocity());
  const Vec3 outward(local.x, 1, local.z);
  for (int axis = 0; axis < 3; ++axis) {
    if (outward[axis] * velocity[axis] > 0) velocity[axis] = 0;
  }
  body.SetVelocity(Owner().DirectionToWorld(velocity));
  body.Accelerate(Owner().DirectionToWorld({-PullIn * local.x, -PullDown, -PullIn * local.z}));
}

void Shredder::StartGrinding(RigidBody& body, Vec3 local) {
  Intake::Seize(body);
  const float z = std::ranges::min(nipZ, {}, [&](float candidate) { return std::abs(candidate - local.z); });
  const Vec3 nip = Owner().PointToWorld({std::clamp(local.x, -NipHalfWidth, NipHalfWidth), NipY, z});
  grinding.push_back({body, body.Owner().Position(), nip, body.Owner().LocalScale().x});
  // The exchange stores this frame and yields the last one that made a sound, so several bodies
  // seized in one frame sound once.
  if (std::exchange(soundFrame, Time::Frame()) != Time::Frame()) {
    Sfx::Play(SfxId::Grind, nip, 0.5f, Random::Range(0.85f, 1));
  }
}

void Shredder::OnUpdate() {
  till.Announce(Owner());
  Intake::AdvanceAll(grinding, [&](Grind& grind) { return Advance(grind); });
  Animate();
}

bool Shredder::Advance(Grind& grind) {
  grind.t += Time::Delta() / GrindTime;
  // Negative during the approach, which takes 0.066 s of the 0.22, then 0 to 0.7.
  const float inNip = Clamp01(grind.t) - Approach;

  Vec3 position = Lerp(grind.from, grind.nip, Ease::OutQuad(Clamp01(grind.t / Approach)));
  if (inNip > 0 && Time::Delta() > 0) {
    position += Random::InUnitBall() * 0.008f;
    if (Random::Value() < 0.5f) EmitChips(grind.nip, 1);
  }
  Node& node = grind.rb->Owner();
  node.SetPosition(position - Owner().Up() * (std::max(inNip, 0.f) * 0.04f));
  node.Rotate(Euler(Vec3(900, 0, 120) * Time::Delta()));
  if (grind.t < 1) {
    // At t = 0.65, inNip is 0.35 and half the size is left.
    node.SetLocalScale(grind.scale * (1 - Clamp01(inNip / (1 - Approach))));
    return true;
  }
  EmitChips(grind.nip, 6);
  Pay(*grind.rb, grind.nip);
  return false;
}

void Shredder::Pay(RigidBody& body, Vec3 at) {
  thump = 1;
  if (const auto* treasure = body.Owner().Get<Valuable>()) {
    // The till reads the treasure's value and title, so the node is destroyed only afterwards.
    till.PayForTreasure(*treasure);
    body.Owner().Destroy();
  } else {
    till.PayForCube(at, VoxelWall::TierValue(Intake::Swallow(body)) * static_cast<float>(valuePerCube));
  }
}

void Shredder::EmitChips(Vec3 at, int count) {
  if (chips) chips->EmitAt(at, count);
}

void Shredder::Animate() {
  thump = MoveTowards(thump, 0, ThumpDecay * Time::Delta());

  // Neighbours turn against each other, down into the nip between them.
  float turn = -Time::Delta() * rollerSpeed * (1 + 1.5f * thump);
  // The exchange gives this roller the present turn and leaves the opposite one for the next. With
  // a rollerSpeed of 160, a full thump makes it 400 degrees a second.
  for (const Ref<Node>& roller : parts.rollers) roller->Rotate(Euler(std::exchange(turn, -turn), 0, 0));

  if (parts.visual) {
    constexpr double Rate = 47;
    const Vec3 rattle(Wave(Rate), 0.6f * Wave(1.37 * Rate, 1), Wave(0.83 * Rate, Pi / 2));
    // Set from the rest position each time, so the rattle never adds up to a drift.
    parts.visual->SetLocalPosition(visualRest + rattle * (0.0012f + 0.006f * thump));
  }
  if (hum) {
    hum->pitch = HumPitch + 0.12f * thump;
    hum->volume = Time::Scale() == 0 ? 0 : 0.12f * thump * Settings::MachinesVolume();
  }
}
