#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

/// Who is called when: the lists behind a frame's phases, the routines and the memory waiting to be freed.
class Schedule {
 public:
  static Schedule& Get();

  /// The nodes without a parent, which own all others.
  std::vector<Node*> roots;

  /// Enrols a new component and creates it, unless a scene is being assembled.
  void Admit(Component& component, Callbacks callbacks);
  /// Holds back the creation of every component that `build` adds until it returns.
  void Assemble(const std::function<void()>& build);
  void StartRoutine(Component& owner, Routine routine);
  void FreeAtFrameEnd(std::unique_ptr<Node> node);
  void FreeAtFrameEnd(std::unique_ptr<Component> component);

  void RunStarts();
  void RunPhysicsSteps() { RunPhase(physicsSteps, &Component::OnPhysicsStep); }
  void RunUpdates() { RunPhase(updates, &Component::OnUpdate); }
  void RunRoutines();
  void RunLateUpdates() { RunPhase(lateUpdates, &Component::OnLateUpdate); }
  void FreeDestroyed();

 private:
  /// Components in calling order. Newcomers wait aside, so that the list holds still while it is walked.
  class CallList {
   public:
    void Add(Component& component) { newcomers.emplace_back(component); }
    bool HasNewcomers() const { return !newcomers.empty(); }
    std::vector<Ref<Component>>& Settle();

   private:
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> newcomers;
  };

  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
  };

  void RunPhase(CallList& list, void (Component::*callback)());

  CallList uncreated, starts, physicsSteps, updates, lateUpdates;
  bool assembling = false;
  std::list<RunningRoutine> routines;
  std::vector<std::unique_ptr<Node>> destroyedNodes;
  std::vector<std::unique_ptr<Component>> destroyedComponents;
};
