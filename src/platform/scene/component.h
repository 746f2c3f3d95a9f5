#pragma once

#include "platform/core/ref.h"

class Collider;
class Node;
class Routine;
struct Contact;

/// Execution orders that the platform knows of; the game puts its own in between.
namespace Order {
inline constexpr int Platform = -10000;
inline constexpr int Default = 0;
/// After the player and the tools, so that the key that closes a screen does nothing else in that frame.
inline constexpr int Screens = 100;
}  // namespace Order

/// Behaviour on a node, made by `Node::Add`. A constructor only stores values: the node is known from `OnCreate` on.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Node& Owner() const { return *owner; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Between `OnEnable` and `OnDisable`: created, enabled and on a node that is active in the scene.
  bool Running() const { return running; }

  /// Removes the component at once. Its memory lasts until the frame ends, so it may destroy itself.
  void Destroy();

  /// Runs the routine up to its first wait, and from then on once a frame until it ends or the component is destroyed.
  void Run(Routine routine);

  /// Lower orders are called first, equal ones in order of creation.
  virtual int ExecutionOrder() const { return Order::Default; }

  /// Inside `Node::Add`, or, in a scene being loaded, once the whole scene stands. Also on an inactive node.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three calls below.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The node or an ancestor changed its pose, scale or parent. Only while running; must not change the scene.
  virtual void OnMoved() {}
  /// Only while running.
  virtual void OnLayerChanged() {}
  /// The node's body began to touch something.
  virtual void OnContact(const Contact&) {}
  /// A body's collider is inside the node's trigger: in the step in which it enters, and in every one after.
  virtual void OnTrigger(Collider&) {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnSuspend(bool /*suspended*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Schedule;

  void Create();
  void RefreshRunning();

  Node* owner = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool dying = false;
};

/// The platform's own components are created before the game's, which may therefore use them in `OnCreate`.
class PlatformComponent : public Component {
 public:
  int ExecutionOrder() const override { return Order::Platform; }
};

/// Which of the recurring callbacks a component type overrides. Thousands of cubes and chunks override none, and so
/// cost a frame nothing.
struct Callbacks {
  bool start, physicsStep, update, lateUpdate;

  template <class T>
  static constexpr Callbacks Of() {
    // An override has another class in its type, or is private and cannot be named at all.
    return {!requires {Inherited(&T::OnStart);
  }
  , !requires { Inherited(&T::OnPhysicsStep); }
  , !requires { Inherited(&T::OnUpdate); }
  , !requires { Inherited(&T::OnLateUpdate); }
};
}

private:
static void Inherited(void (Component::*)());
}
;
