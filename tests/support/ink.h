#pragma once

#include <vector>

#include "platform/text/text_layout.h"

/// The lines of a laid-out text whose ink, as the text shader draws it, meets or comes within a unit of the ink of the
/// next line: the first of each such pair, once.
std::vector<int> LinesThatTouch(const TextLayout& layout);
