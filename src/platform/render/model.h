#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

class Node;

/// One node of a model, placed relative to its parent.
struct ModelPart {
  std::string name;
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  /// For a skinned mesh: the names of the parts that its bone indices stand for. The parts' poses are the bind pose.
  std::vector<std::string> bones;
  std::vector<ModelPart> children;
};

/// Poses of named parts over time.
struct AnimationClip {
  struct Key {
    float time = 0;
    Vec3 position;
    Quat rotation;
  };
  struct Track {
    std::string part;
    /// In order of time.
    std::vector<Key> keys;
  };

  float Length() const;
  /// Poses the nodes below an instance's root.
  void Sample(Node& instance, float time) const;

  std::string name;
  std::vector<Track> tracks;
};

/// A template for a tree of nodes with renderers. Its instances share its meshes and materials.
struct Model {
  /// The copy's root has the name and local pose of `root`.
  Node& Instantiate(Node* parent) const;
  const AnimationClip* FindClip(std::string_view name) const;

  ModelPart root;
  std::vector<AnimationClip> clips;
};

using ModelPtr = std::shared_ptr<Model>;
