#pragma once

namespace OptionsMenu {

bool Open();
void Close();
void Forget();

}  // namespace OptionsMenu
