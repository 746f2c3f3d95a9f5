#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/label.h"
#include "support/harness.h"

/// The labels that are being shown, on all canvases.
std::vector<Label*> ShownLabels();
/// The last of them with exactly this text, or null.
Label* FindLabel(std::string_view text);
/// A line for each shown text that overflows its box, or has a character that its font cannot draw.
std::vector<std::string> TextFaults();

/// A line for each shown graphic that runs off the screen, with the names of the elements it hangs from.
std::vector<std::string> OffScreen();

void ClickOn(Harness& harness, const UiRect& element);
