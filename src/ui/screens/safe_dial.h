#pragma once

class ICombinationLock;

namespace SafeDial {

bool Open();
void Show(ICombinationLock& lock);
void Close();
void Forget();

}  // namespace SafeDial
