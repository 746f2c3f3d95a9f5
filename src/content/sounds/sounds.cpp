/*
 * Ties three resource paths to clip makers; the lambda calls MakeTheme with its default, so this
 * recipe never gives up.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/effects.h"
#include "content/sounds/theme.h"
#include "platform/scene/resources.h"

void DefineSounds() {
  Resources::Define<SoundClip>("Music/MenuTheme", [] { return MakeTheme(); });
  Resources::Define<SoundClip>("Sounds/VacuumMotor", MakeVacuumMotor);
  Resources::Define<SoundClip>("Sounds/ShredderHum", MakeShredderHum);
}
