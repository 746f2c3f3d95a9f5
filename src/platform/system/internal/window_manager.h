#pragma once

struct SDL_Window;

/// Whether a window manager runs beside the game: where none does (a bare X server, a kiosk), nothing puts a window in
/// full screen or frames it, however SDL is asked. Systems other than X11 always have one.
bool WindowManagerRuns(SDL_Window* window);
