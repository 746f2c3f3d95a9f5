/*
 * Resumes coroutines whose wait is over. An await that suspends stores a test in the waiting
 * routine's promise, and Advance asks it before resuming. Awaiting another routine makes that test
 * advance the inner one.
 */
#include "platform/scene/routine.h"

#include "platform/core/time.h"

namespace {

void WaitOn(double (*clock)(), float seconds, Routine::Handle routine) {
  // The frame comparison makes even a wait of 0 seconds last until a later frame.
  routine.promise().waitIsOver = [clock, until = clock() + seconds, frame = Time::Frame()] {
    return Time::Frame() > frame && clock() >= until;
  };
}

}  // namespace

bool Routine::Advance() {
  // The routine may start others and so move this object; only the copy is safe after resuming.
  const Handle running = handle;
  if (running.done()) return true;
  std::function<bool()>& waitIsOver = running.promise().waitIsOver;
  if (waitIsOver && !waitIsOver()) return false;
  waitIsOver = nullptr;
  running.resume();
  return running.done();
}

void Routine::await_suspend(Handle caller) {
  caller.promise().waitIsOver = [this] { return Advance(); };
}

void NextFrame::await_suspend(Routine::Handle routine) const { WaitOn(Time::UnscaledNow, 0, routine); }

void WaitSeconds::await_suspend(Routine::Handle routine) const { WaitOn(Time::Now, seconds, routine); }

void WaitRealSeconds::await_suspend(Routine::Handle routine) const { WaitOn(Time::UnscaledNow, seconds, routine); }
