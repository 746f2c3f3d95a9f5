#pragma once

/// What the open door shows: a flood of daylight, then the run's figures. The game goes on behind it.
namespace EndingScreen {

bool Open();
/// Also earns the achievements of the escape, and saves the run.
void Show();
void Close();
/// The next showing builds the screen anew, in the language of that time.
void Forget();

}  // namespace EndingScreen
