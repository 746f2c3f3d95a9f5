/*
 * Builds a tree of nodes from a template and poses it from keyframes. Instantiation takes two
 * passes: the first makes the whole tree with its plain renderers, the second binds the skinned
 * parts once every bone can be found by name. Sampling finds its nodes by name too, so they must
 * keep their names to be animated.
 */
#include "platform/render/model.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cassert>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace {

struct SkinnedPart {
  const ModelPart* part;
  Node* node;
};

/// Skinned parts get no renderer yet: their bones may be still to come.
Node& CreateNodes(const ModelPart& part, Node* parent, std::vector<SkinnedPart>& skinned) {
  Node& node = Node::Create(part.name, parent);
  node.SetLocalPose(part.position, part.rotation);
  node.SetLocalScale(part.scale);
  if (!part.bones.empty()) {
    skinned.push_back({&part, &node});
  } else if (part.mesh) {
    node.Add<MeshRenderer>(part.mesh, part.materials);
  }
  for (const ModelPart& child : part.children) CreateNodes(child, &node, skinned);
  return node;
}

/// By local poses alone, so that it holds under a parent that is scaled to nothing.
Mat4 ToModelSpace(const Node& node, const Node& root) {
  // The root's own pose is left out, so an instance binds the same wherever it is placed. The node
  // must be the root or lie below it.
  if (&node == &root) return {};
  return ToModelSpace(*node.Parent(), root) * Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

void BindSkin(const SkinnedPart& skinned, Node& root) {
  const Mat4 meshToModel = ToModelSpace(*skinned.node, root);
  std::vector<SkinnedMeshRenderer::Bone> bones;
  for (const std::string& name : skinned.part->bones) {
    Node* bone = root.FindBelow(name);
    assert(bone);
    // Holds only while the nodes still have the template's poses, so binding comes before any
    // animation. With the mesh at the origin and a bone 2 up, a vertex at height 3 lies at height
    // 1 for the bone.
    bones.push_back({bone, glm::affineInverse(ToModelSpace(*bone, root)) * meshToModel});
  }
  skinned.node->Add<SkinnedMeshRenderer>(skinned.part->mesh, skinned.part->materials, std::move(bones));
}

}  // namespace

float AnimationClip::Length() const {
  float length = 0;
  for (const Track& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  return length;
}

void AnimationClip::Sample(Node& instance, float time) const {
  for (const Track& track : tracks) {
    Node* node = instance.FindBelow(track.part);
    if (!node || track.keys.empty()) continue;
    // The first key later than `time`. With keys at 0, 1 and 2, time 1 blends from the key at 1 to
    // the one at 2. Before the first key both ends are the first, and from the last key on both
    // are the last.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    const Key& from = next == track.keys.begin() ? *next : next[-1];
    const Key& to = next == track.keys.end() ? from : *next;
    const float t = InverseLerp(from.time, to.time, time);
    node->SetLocalPose(Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t));
  }
}

Node& Model::Instantiate(Node* parent) const {
  std::vector<SkinnedPart> skinned;
  Node& instance = CreateNodes(root, parent, skinned);
  for (const SkinnedPart& part : skinned) BindSkin(part, instance);
  return instance;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}
