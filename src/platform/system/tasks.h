#pragma once

#include <functional>
#include <memory>

/// Asked by long work between its steps: true once its result is no longer wanted. Empty for work that always is.
using GiveUp = std::function<bool()>;
inline bool GivingUp(const GiveUp& giveUp) { return giveUp && giveUp(); }

/// Work on another thread. Copies stand for the same work; the last one to go waits for it.
class Task {
 public:
  /// A task that is already done.
  Task() = default;
  static Task Run(std::function<void()> work);

  bool Done() const;
  void Wait() const;

 private:
  struct State;
  std::shared_ptr<State> state;
};

/// Calls `work(i)` for each i below the count, in batches across the cores, and returns when all are done.
void ParallelFor(int count, int batchSize, const std::function<void(int)>& work);
