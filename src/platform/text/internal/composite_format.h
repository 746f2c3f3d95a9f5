#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/culture.h"

struct NumberSymbols {
  std::string decimal = ".";
  std::string group = ",";
  /// Digits in the group next to the decimal separator, and in each one further left.
  int firstGroup = 3;
  int otherGroups = 3;
};

/// See `Culture::Format`.
std::optional<std::string> FormatComposite(std::string_view pattern, std::span<const FormatArg> values,
                                           const NumberSymbols& symbols);
