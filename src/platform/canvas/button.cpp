#include "platform/canvas/button.h"

void Button::Click() {
  if (onClick && Usable()) onClick();
}
