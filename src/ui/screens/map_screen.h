#pragma once

namespace MapScreen {

bool Open();
void Show();
void Close();
void Forget();

}  // namespace MapScreen
