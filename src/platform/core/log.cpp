/*
 * Passes each line to the redirected sink or to standard error, under one lock.
 */
#include "platform/core/log.h"

#include <mutex>

namespace Log {
namespace {

std::mutex mutex;
Sink redirected;

}  // namespace

void Write(Level level, std::string_view line) {
  constexpr std::string_view Prefixes[] = {"", "warning: ", "error: "};
  const std::lock_guard lock(mutex);
  if (redirected) {
    // Runs with the lock held, so a sink must not log or call `Redirect`.
    redirected(level, line);
  } else {
    fmt::print(stderr, "{}{}\n", Prefixes[static_cast<int>(level)], line);
  }
}

void Redirect(Sink sink) {
  const std::lock_guard lock(mutex);
  redirected = std::move(sink);
}

}  // namespace Log
