#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

/// An object of the scene: a name, a pose, children and components. The scene owns it; hold a `Ref<Node>`.
class Node final : public Referable {
 public:
  /// What stays the same when a node changes its parent.
  enum class Keep { WorldPose, LocalPose };

  /// A new node at its parent's origin, on layer 0.
  static Node& Create(std::string name, Node* parent = nullptr);
  Node& AddChild(std::string childName) { return Create(std::move(childName), this); }

  /// Removes the node with all below it at once. The memory lasts until the frame ends.
  void Destroy();
  void DestroyChildren();
  /// Lets a node without a parent outlive scene loads.
  void KeepAcrossScenes() { kept = true; }
  bool KeptAcrossScenes() const { return kept; }

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  int Layer() const { return layer; }
  void SetLayer(int newLayer);

  bool Active() const { return active; }
  /// Active, like all its ancestors.
  bool ActiveInScene() const { return activeInScene; }
  void SetActive(bool on);

  Node* Parent() const { return parent; }
  void SetParent(Node* newParent, Keep keep);
  const std::vector<Node*>& Children() const { return children; }
  /// Moves the node among its siblings; an index past the end makes it the last.
  void SetSiblingIndex(std::size_t siblingIndex);
  Node* FindChild(std::string_view childName) const;
  /// Depth first, beginning with this node.
  Node* FindBelow(std::string_view nodeName);
  /// This node and all below it, depth first.
  std::vector<Node*> Subtree();
  bool IsWithin(const Node& ancestor) const;

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation); }
  void SetLocalPose(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// Only approximate below an ancestor that is both turned and unevenly scaled.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// Turns the node about its own axes.
  void Rotate(Quat turn);

  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }

  const Mat4& WorldMatrix() const;
  Vec3 PointToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
  Vec3 PointToLocal(Vec3 world) const;
  /// Directions are turned but not scaled.
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), Callbacks::Of<T>());
    return *component;
  }

  /// The node's first component of a type, enabled or not.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Looks on this node, then on its ancestors.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetAbove<T>();
  }

  /// All on this node and below it, inactive ones too, depth first.
  template <class T>
  std::vector<T*> AllBelow() {
    std::vector<T*> all;
    for (Node* node : Subtree()) {
      for (const auto& component : node->components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  template <class T>
  T* FirstBelow() {
    const std::vector<T*> all = AllBelow<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// Calls `tell(Component&)` for each running component of this node; `tell` may add and destroy components.
  template <class Tell>
  void TellComponents(Tell&& tell) {
    for (std::size_t i = 0; i < components.size();) {
      Component* component = components[i].get();
      if (component->Running()) tell(*component);
      if (component->Alive()) ++i;
    }
  }

 private:
  friend class Component;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  void Attach(std::unique_ptr<Component> component, Callbacks callbacks);
  std::unique_ptr<Component> Release(const Component& component);
  std::vector<Node*>& Siblings() const;
  void LeaveSiblings();
  void RefreshActive();
  void Moved();

  std::string name;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix;
  mutable bool worldMatrixStale = true;
  int layer = 0;
  bool active = true;
  bool activeInScene = true;
  bool kept = false;
  bool dying = false;
};
