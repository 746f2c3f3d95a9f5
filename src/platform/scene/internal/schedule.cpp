/*
 * Calls components in execution order and holds destroyed objects until they are freed. Admit
 * enters a component in the lists for the callbacks it overrides, and a phase settles its list
 * before walking it. Every phase first runs the waiting starts, so that OnStart comes before a
 * component's other recurring calls.
 */
#include "platform/scene/internal/schedule.h"

#include <algorithm>

#include "platform/scene/node.h"

Schedule& Schedule::Get() {
  static Schedule schedule;
  return schedule;
}

std::vector<Ref<Component>>& Schedule::CallList::Settle() {
  const bool grew = HasNewcomers();
  members.insert(members.end(), newcomers.begin(), newcomers.end());
  newcomers.clear();
  std::erase_if(members, [](const Ref<Component>& member) { return !member; });
  // Dropping members keeps the rest in order, so only newcomers call for a sort. It is stable,
  // which leaves equal orders in order of arrival.
  if (grew)
    std::ranges::stable_sort(members, {}, [](const Ref<Component>& member) { return member->ExecutionOrder(); });
  return members;
}

void Schedule::Admit(Component& component, Callbacks callbacks) {
  component.started = !callbacks.start;
  if (callbacks.start) starts.Add(component);
  if (callbacks.physicsStep) physicsSteps.Add(component);
  if (callbacks.update) updates.Add(component);
  if (callbacks.lateUpdate) lateUpdates.Add(component);
  if (assembling) {
    uncreated.Add(component);
  } else {
    component.Create();
  }
}

void Schedule::Assemble(const std::function<void()>& build) {
  assembling = true;
  build();
  assembling = false;
  // The list is taken out before the walk. Components that an OnCreate adds are created at once,
  // as assembling is already false.
  for (const Ref<Component>& component : std::exchange(uncreated.Settle(), {})) {
    if (component) component->Create();
  }
}

void Schedule::RunStarts() {
  do {
    std::vector<Ref<Component>>& waiting = starts.Settle();
    for (Ref<Component>& entry : waiting) {
      // A component that isn't running keeps its entry and is tried again in a later round.
      if (!entry || !entry->Running()) continue;
      Component& component = *std::exchange(entry, nullptr);
      component.started = true;
      component.OnStart();
    }
  } while (starts.HasNewcomers());
}

void Schedule::RunPhase(CallList& list, void (Component::*callback)()) {
  RunStarts();
  for (const Ref<Component>& entry : list.Settle()) {
    Component* component = entry.Get();
    // Checked at the moment of the call, since an earlier callback may have disabled or destroyed
    // this one.
    if (component && component->running && component->started) (component->*callback)();
  }
}

void Schedule::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Advance()) routines.push_back({owner, std::move(routine)});
}

void Schedule::RunRoutines() {
  // A resumed routine may start others; appending to a std::list leaves this iterator valid.
  for (auto entry = routines.begin(); entry != routines.end();) {
    const bool over = !entry->owner || entry->routine.Advance();
    entry = over ? routines.erase(entry) : std::next(entry);
  }
}

void Schedule::FreeAtFrameEnd(std::unique_ptr<Node> node) { destroyedNodes.push_back(std::move(node)); }

void Schedule::FreeAtFrameEnd(std::unique_ptr<Component> component) {
  destroyedComponents.push_back(std::move(component));
}

void Schedule::FreeDestroyed() {
  std::erase_if(routines, [](const RunningRoutine& entry) { return !entry.owner; });
  // A destructor may destroy more.
  while (!destroyedComponents.empty()) std::exchange(destroyedComponents, {}).clear();
  destroyedNodes.clear();
}
