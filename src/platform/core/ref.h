#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// The base of whatever a `Ref` can point at. Main thread only.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  /// False from the moment of destruction, although the memory lasts until the frame ends.
  bool Alive() const { return slots[index].generation == generation; }

 protected:
  Referable();
  ~Referable() { EmptyRefs(); }

  void EmptyRefs();

 private:
  template <class T>
  friend class Ref;

  struct Slot {
    Referable* target = nullptr;
    std::uint32_t generation = 1;
  };

  /// Never freed, so that references in statics may be read in any order at exit.
  static std::vector<Slot>& slots;

  std::uint32_t index;
  std::uint32_t generation;
};

/// A reference that reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    if (const Referable* base = target) index = base->index, generation = base->generation;
  }

  T* Get() const { return *this ? static_cast<T*>(Referable::slots[index].target) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return generation != 0 && Referable::slots[index].generation == generation; }

  /// Identity outlasts the target, so a reference stays a sound key in a map.
  bool operator==(const Ref&) const = default;
  std::uint64_t Id() const { return static_cast<std::uint64_t>(generation) << 32 | index; }

 private:
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

template <class T>
struct std::hash<Ref<T>> {
  std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.Id(); }
};
