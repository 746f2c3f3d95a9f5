#pragma once

/// Defines the title scene "Menu" and the game scene "Main".
void DefineScenes();
