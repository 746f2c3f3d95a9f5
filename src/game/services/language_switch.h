#pragma once

#include <string_view>

/// Texts are looked up as screens are built, so a new language takes a reload of the scene. A run is saved and
/// continued across it, and the options open again afterwards. A run that cannot be saved goes on without the
/// reload.
namespace LanguageSwitch {

void Boot();
/// Nothing happens for the current language.
void Pick(std::string_view code);

}  // namespace LanguageSwitch
