#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The views that these return point into the text that they are given.

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Decimal digits with an optional sign and white space around them. Nothing for anything else, or on overflow.
std::optional<int> ParseInt(std::string_view text);
/// The same for a finite number with a decimal point, whatever the locale.
std::optional<float> ParseFloat(std::string_view text);
