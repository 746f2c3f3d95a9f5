#pragma once

#include <filesystem>
#include <memory>

/// A library that is loaded while the program runs, and may be absent.
class SharedLibrary {
 public:
  /// A bare file name is looked for beside the program, then wherever the system looks.
  explicit SharedLibrary(const std::filesystem::path& file);

  /// False, leaving the pointer null, when the library has no such function.
  template <class Function>
  bool Bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Find(name));
    return function != nullptr;
  }

 private:
  void* Find(const char* name) const;

  std::unique_ptr<void, int (*)(void*)> handle;
};
