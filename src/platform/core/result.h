#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

/// Why something could not be done, in words for the log.
struct Failure {
  std::string reason;
  /// The system's error number, where a system call failed.
  int error = 0;
};

/// A value, or the reason why there is none. `Result<>` has no value: `return {};` is its success.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result(T made = {}) : value(std::move(made)) {}
  Result(Failure why) : failure(std::move(why)) {}

  explicit operator bool() const { return value.has_value(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }

  const Failure& Why() const { return failure; }

 private:
  std::optional<T> value;
  Failure failure;
};
