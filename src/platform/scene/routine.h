#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// A function that runs across frames: start one with `Component::Run`. It may `co_await` any of the waits below, or
/// another routine. Give it its arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs on if the routine's wait is over. Returns whether it has ended.
  bool Advance();

  bool await_ready() { return Advance(); }
  void await_suspend(Handle caller);
  void await_resume() {}

 private:
  explicit Routine(Handle started) : handle(started) {}

  Handle handle;
};

struct Routine::promise_type {
  /// Empty while there is nothing to wait for.
  std::function<bool()> waitIsOver;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }
};

struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const;
};

/// Game time: it stretches in slow motion and stands still in a pause.
struct WaitSeconds : std::suspend_always {
  explicit WaitSeconds(float duration) : seconds(duration) {}
  void await_suspend(Routine::Handle routine) const;

  float seconds;
};

struct WaitRealSeconds : std::suspend_always {
  explicit WaitRealSeconds(float duration) : seconds(duration) {}
  void await_suspend(Routine::Handle routine) const;

  float seconds;
};
