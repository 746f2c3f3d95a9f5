#pragma once

/// Defines the theme and the machines' loops as resources.
void DefineSounds();
