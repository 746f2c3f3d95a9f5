#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ref.h"

/// Tells its subscribers, in the order in which they subscribed. A handler may subscribe, unsubscribe or destroy the
/// event itself. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Function = void (*)(Args...);

  /// Lasts until the owner is destroyed or unsubscribes.
  void Subscribe(const Referable& owner, Handler handler) {
    std::erase_if(subscribers, [](const Subscriber& s) { return s.Lapsed(); });
    subscribers.push_back({Ref<const Referable>(owner), nullptr, std::move(handler)});
  }

  /// Lasts until it is unsubscribed. A function that is subscribed again moves to the end.
  void Subscribe(Function function) {
    Unsubscribe(function);
    subscribers.push_back({std::nullopt, function, function});
  }

  void Unsubscribe(const Referable& owner) {
    std::erase_if(subscribers, [&](const Subscriber& s) { return s.owner && s.owner->Get() == &owner; });
  }

  void Unsubscribe(Function function) {
    std::erase_if(subscribers, [&](const Subscriber& s) { return s.function == function; });
  }

  void Clear() { subscribers.clear(); }

  void Raise(Args... args) const {
    for (const Subscriber& subscriber : std::vector(subscribers)) {
      if (!subscriber.Lapsed()) subscriber.handler(args...);
    }
  }

 private:
  struct Subscriber {
    std::optional<Ref<const Referable>> owner;
    Function function;
    Handler handler;

    bool Lapsed() const { return owner && !*owner; }
  };

  std::vector<Subscriber> subscribers;
};
