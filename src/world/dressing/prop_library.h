#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/model.h"
#include "platform/scene/component.h"

/// The scene's catalogue of props: which model each one is, and how it is fitted.
class PropLibrary final : public Component {
 public:
  struct Prop {
    std::string id;
    ModelPtr model;
    /// Replaces every material of the model, when set.
    MaterialPtr material = {};
    /// In metres along `axis`: 0 x, 1 y, 2 z.
    float size = 0.5f;
    int axis = 1;
    /// Turns the model before it is measured.
    float yaw = 0;
    /// Euler angles, after it is measured.
    Vec3 tilt = {};
    bool collider = true;
    /// Other materials for the parts of these names.
    std::string partName = {};
    MaterialPtr partMaterial = {};
    std::vector<std::string> partNames = {};
    std::vector<MaterialPtr> partMaterials = {};
  };

  struct Spawned {
    /// Null when the catalogue has no such prop.
    Node* root = nullptr;
    /// Of the fitted model, before its tilt.
    Vec3 size;
  };

  static inline Ref<PropLibrary> I;

  /// The first entry with that id that can be fitted, or null.
  const Prop* Get(std::string_view id) const;
  /// Stands the prop on that point of the world, at `scale` times its catalogue size.
  Spawned Spawn(std::string_view id, Vec3 pos, Quat rot, Node* parent, float scale = 1) const;

  void OnCreate() override { I = this; }

  std::vector<Prop> props;
};
