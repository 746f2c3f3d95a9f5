#include "platform/system/tasks.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>
#include <vector>

struct Task::State {
  std::shared_future<void> finished;
};

Task Task::Run(std::function<void()> work) {
  // The work is let go as soon as it has run, so that a task that waits on the one before holds no endless chain.
  auto runOnce = [work = std::move(work)]() mutable { std::exchange(work, nullptr)(); };
  Task task;
  task.state = std::make_shared<State>(State{std::async(std::launch::async, std::move(runOnce))});
  return task;
}

bool Task::Done() const {
  return !state || state->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Task::Wait() const {
  if (state) state->finished.wait();
}

void ParallelFor(int count, int batchSize, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  const auto takeBatches = [&] {
    for (int first = 0; (first = next.fetch_add(batchSize)) < count;) {
      for (int i = first; i < std::min(first + batchSize, count); ++i) work(i);
    }
  };
  const int batches = (count + batchSize - 1) / batchSize;
  const int threads = std::min(batches, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<std::jthread> workers;
  for (int i = 1; i < threads; ++i) workers.emplace_back(takeBatches);
  takeBatches();
}
