#pragma once

namespace EndingScreen {

bool Open();
void Show();
void Close();
void Forget();

}  // namespace EndingScreen
