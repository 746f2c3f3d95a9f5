#include "content/models/kit/assembly.h"
#include "content/models/kit/shapes.h"
#include "content/models/props/bones.h"
#include "content/models/props/props.h"
#include "content/models/props/surfaces.h"

namespace {

constexpr Finish Bone{.color = Color::Hex(0xfff0d0), .smoothness = 0.05f, .grime = 0.3f, .grain = 0.4f};
constexpr Finish Drill = Finishes::Matte(Color::Hex(0x7d90a4));

struct Frame {
  Vec3 Point(Vec3 local) const { return position + Euler(angles) * local; }
  Shape Place(const Shape& shape) const { return shape.Turned(Euler(angles)).At(position); }

  Vec3 position;
  Vec3 angles;
};

struct Limb {
  /// The elbow or the knee.
  Vec3 joint;
  /// The wrist or the ankle, turned as the hand or the foot is.
  Frame end;
  /// Of the fingers.
  float curl = 0;
};

struct Side {
  Limb arm;
  Limb leg;
};

struct Pose {
  Frame pelvis;
  Frame chest;
  Frame head;
  /// In degrees.
  float gape;
  Side right;
  Side left;
};

/// Knees drawn up, one arm across them, still watching the way in.
const Pose Sitting{
    .pelvis = {{0, 0.065f, -0.17f}, {-22, 0, 0}},
    .chest = {{0.01f, 0.53f, -0.21f}, {8, 0, -3}},
    .head = {{0.025f, 0.655f, -0.16f}, {-6, -8, -14}},
    .gape = 14,
    .right = {{{0.21f, 0.36f, 0.02f}, {{0.12f, 0.405f, 0.2f}, {48, -25, 0}}, 50},
              {{0.14f, 0.36f, 0.08f}, {{0.15f, 0.05f, 0.18f}, {0, 22, 0}}}},
    .left = {{{-0.22f, 0.25f, -0.2f}, {{-0.29f, 0.025f, -0.13f}, {4, -40, 0}}, 10},
             {{-0.3f, 0.17f, 0.1f}, {{-0.04f, 0.04f, 0.25f}, {0, -10, 60}}}},
};

/// Cross-legged and keeled over to one side.
const Pose Slumped{
    .pelvis = {{0, 0.065f, -0.16f}, {-10, 0, 4}},
    .chest = {{-0.07f, 0.49f, -0.12f}, {24, 0, 15}},
    .head = {{-0.135f, 0.575f, -0.035f}, {8, 14, 38}},
    .gape = 22,
    .right = {{{0.17f, 0.25f, -0.04f}, {{0.12f, 0.13f, 0.15f}, {20, -20, 0}}, 60},
              {{0.33f, 0.09f, 0.11f}, {{0.01f, 0.04f, 0.24f}, {0, -50, -70}}}},
    .left = {{{-0.28f, 0.18f, -0.07f}, {{-0.38f, 0.025f, 0.06f}, {4, -35, 0}}, 10},
             {{-0.26f, 0.05f, 0.16f}, {{0.06f, 0.035f, 0.09f}, {0, 60, 70}}}},
};

/// Curled up on its left side with its head towards -x. This one faces -z, as the rooms' anchors expect.
const Pose Lying{
    .pelvis = {{0.23f, 0.115f, 0.15f}, {0, 172, -72}},
    .chest = {{-0.2f, 0.13f, 0.14f}, {0, 166, -84}},
    .head = {{-0.3f, 0.07f, 0.025f}, {-42, 150, -52}},
    .gape = 16,
    .right = {{{0, 0.15f, -0.02f}, {{-0.14f, 0.025f, -0.13f}, {4, -125, 0}}, 10},
              {{0.06f, 0.1f, -0.17f}, {{0.38f, 0.06f, -0.1f}, {10, 160, -50}}}},
    .left = {{{-0.13f, 0.02f, -0.05f}, {{-0.32f, 0.02f, -0.13f}, {0, -118, 180}}, 70},
             {{0.11f, 0.03f, -0.2f}, {{0.4f, 0.035f, 0.01f}, {0, 170, -75}}}},
};

/// From 0 to 1: how much of its length cloth has kept at a place along its hem.
float Unfrayed(float across, float seed) { return 0.72f + 0.4f * Mottle({across * 9, seed, 0.5f}); }

Shape TrouserLeg(Vec3 hip, Vec3 knee) {
  const float length = Distance(hip, knee) * 0.85f;
  const Quat frame = LookRotation(knee - hip);
  return Cloth(3, 12, [&](float along, float across) {
    const float angle = 2 * Pi * across;
    const float radius = Lerp(0.052f, 0.04f, along) * (1 + 0.16f * std::sin(4 * angle + along * 5));
    // It hangs from the bone.
    const Vec3 round{std::sin(angle) * 0.9f, -std::cos(angle) - 0.45f * along, 0};
    return hip + frame * (round * radius + Axis::Forward * (length * along * Unfrayed(across, knee.x * 40) - 0.01f));
  });
}

/// What is left of a shirt: its back and one shoulder.
Shape Shirt() {
  return Cloth(5, 12, [](float along, float across) {
    const float angle = Lerp(-0.8f, 2.65f, across);
    const float drop = 0.3f * along * Unfrayed(across, 3.3f);
    const float girth = Lerp(0.42f, 1.0f, std::sqrt(Clamp01(drop / 0.1f))) * (1 + 0.05f * std::sin(angle * 9));
    return Vec3(0.14f * girth * std::sin(angle), 0.004f - drop, girth * (0.058f - 0.1f * std::cos(angle)));
  });
}

void AddSide(Assembly& body, const Pose& pose, const Side& side, float x) {
  const Vec3 flip{x, 1, 1};
  const Vec3 hip = pose.pelvis.Point(Bones::Hip * flip);
  body.Add(Bone, Bones::Long(pose.chest.Point(Bones::Shoulder * flip), side.arm.joint, 0.011f))
      .Add(Bone, Bones::Twinned(side.arm.joint, side.arm.end.position, 0.008f))
      .Add(Bone, side.arm.end.Place(Bones::Hand(side.arm.curl).Scaled(flip)))
      .Add(Bone, Bones::Long(hip, side.leg.joint, 0.015f))
      .Add(Bone, Bones::Twinned(side.leg.joint, side.leg.end.position, 0.012f))
      .Add(Bone, side.leg.end.Place(Bones::Foot().Scaled(flip)))
      .Add(Drill, TrouserLeg(hip, side.leg.joint));
}

ModelPtr Skeleton(const Pose& pose) {
  const Vec3 front = Euler(pose.chest.angles) * Axis::Forward;
  const Vec3 midBack = pose.chest.Point(Bones::MidBack);
  std::vector<Vec3> spine = Paths::Through({pose.pelvis.Point(Bones::Sacrum), midBack, pose.chest.position}, 7);
  for (const float t : {0.33f, 0.66f, 1.0f})
    spine.push_back(Lerp(pose.chest.position, pose.head.Point(Bones::Nape), t));
  const Shape jaw = Bones::Jaw().At(-Bones::JawHinge).Turned(pose.gape, 0, 0).At(Bones::JawHinge);

  Assembly body;
  body.Add(Bone, pose.head.Place(Bones::Skull() + jaw))
      .Add(Bone, Bones::Spine(spine, front))
      .Add(Bone, pose.chest.Place(Bones::Chest()))
      .Add(Bone, pose.pelvis.Place(Bones::Pelvis()))
      .Add(Drill, pose.chest.Place(Shirt()));
  AddSide(body, pose, pose.right, 1);
  AddSide(body, pose, pose.left, -1);
  // A prop stands on its lowest point, so one rag or toe below the floor would leave all the rest in the air.
  MeshData mesh = body.BakeMesh();
  for (Vec3& position : mesh.positions) position.y = std::max(position.y, position.y * 0.02f);
  const MeshPtr bones = Mesh::From(std::move(mesh));
  const Bounds extent = bones->LocalBounds();
  const Shape stain =
      Pool(extent.Size().x * 0.9f, extent.Size().z * 0.9f).At(extent.Center().x, 0.002f, extent.Center().z);
  return ModelOf({.name = "Skeleton", .mesh = bones, .materials = {NewFinishMaterial()}},
                 {Assembly().Add(Haze(Colors::Black.WithAlpha(0.85f), Blend::Alpha), stain).Bake("Shade")});
}

}  // namespace

ModelPtr Props::SittingSkeleton() { return Skeleton(Sitting); }
ModelPtr Props::LyingSkeleton() { return Skeleton(Lying); }
ModelPtr Props::SlumpedSkeleton() { return Skeleton(Slumped); }
