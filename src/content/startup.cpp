#include "content/startup.h"

#include "platform/scene/layers.h"

void DefineContent() {
  LayerNames::Set(8, "Debris");
  LayerNames::Set(9, "Player");
}

Startup GameStartup() { return {.registration = DefineContent}; }
