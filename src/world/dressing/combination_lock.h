#pragma once

#include <string>

#include "platform/core/ref.h"

/// What the three-number dial works on.
class ICombinationLock {
 public:
  /// Three whole numbers, as in "14-3-62".
  virtual std::string Code() const = 0;
  virtual std::string DialTitle() const = 0;
  virtual bool IsOpen() const = 0;
  /// The dial calls it once it has closed on the right numbers.
  virtual void Unlock() = 0;
  /// Whoever keeps a pointer to the lock keeps this too: it empties when the lock is gone.
  virtual Ref<Referable> Lifetime() = 0;

 protected:
  ~ICombinationLock() = default;
};
