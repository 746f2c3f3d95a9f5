#include "content/startup.h"

#include "content/sounds/sounds.h"
#include "platform/scene/layers.h"

void DefineContent() {
  LayerNames::Set(8, "Debris");
  LayerNames::Set(9, "Player");
  DefineSounds();
}

Startup GameStartup() { return {.registration = DefineContent}; }
