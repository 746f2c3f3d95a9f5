/*
 * Decides when a component runs: changes of its state go through RefreshRunning, which calls
 * OnEnable or OnDisable only if the outcome differs.
 */
#include "platform/scene/component.h"

#include "platform/scene/internal/schedule.h"
#include "platform/scene/node.h"

void Component::SetEnabled(bool on) {
  enabled = on;
  RefreshRunning();
}

void Component::Destroy() {
  if (dying) return;
  dying = true;
  // With dying set, a running component gets its OnDisable here, before OnDestroy.
  RefreshRunning();
  if (created) OnDestroy();
  EmptyRefs();
  Schedule::Get().FreeAtFrameEnd(owner->Release(*this));
}

void Component::Run(Routine routine) { Schedule::Get().StartRoutine(*this, std::move(routine)); }

void Component::Create() {
  created = true;
  OnCreate();
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool shouldRun = created && enabled && !dying && owner->ActiveInScene();
  if (shouldRun == running) return;
  running = shouldRun;
  if (running) {
    OnEnable();
  } else {
    OnDisable();
  }
}
