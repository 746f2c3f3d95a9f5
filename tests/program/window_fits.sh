#!/usr/bin/env bash
# usage: window_fits.sh PROGRAM WIDTHxHEIGHT MANAGER MODE
# Starts the program on an X server of that size, with openbox or with no window manager (MANAGER: openbox or none),
# in the window mode of that index, and expects its window to lie on the screen: a window with its frame inside it,
# centred, and a full-screen one covering it.
source "$(dirname "$0")/off_screen.sh"

unset SDL_VIDEODRIVER
export HOME=$home XDG_RUNTIME_DIR=$home
# The server picks a free display itself and names it once it listens.
Xvfb -displayfd 3 -screen 0 "${2}x24" -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
server=$!
trap '[ -z "$program" ] || kill -s KILL $program 2>/dev/null; kill $server ${manager:-} 2>/dev/null; rm -rf "$home"' EXIT
await "display from Xvfb" grep -q . "$home/display"
export DISPLAY=:$(head -1 "$home/display")
if [ "$3" = openbox ]; then
  openbox --startup "touch $home/managing" >/dev/null 2>&1 &
  manager=$!
  await "start of openbox" test -f "$home/managing"
fi

mkdir -p "$folder"
echo "int KVL.opt.window = $4" >"$folder/preferences.txt"
start "$1" 2>/dev/null
shown() { window=$(xdotool search --onlyvisible --name '^Tarnholt$' 2>/dev/null | head -1) && [ -n "$window" ]; }
await "window" shown
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
frame() { xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
read -r width height <<<"${2/x/ }"
# Placed once the options are applied, after the first scene has loaded: until then the title is not drawn.
lies_on_screen() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(geometry)"
  read -r left right top bottom <<<"$(frame 2>/dev/null | grep -E '^[0-9 ]+$' || echo 0 0 0 0)"
  if [ "$4" = 2 ]; then
    local outer_x=$((x - left)) outer_y=$((y - top)) outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    ((outer_x >= 0 && outer_y >= 0 && outer_x + outer_w <= width && outer_y + outer_h <= height)) &&
      ((2 * outer_x - (width - outer_w) <= 1 && (width - outer_w) - 2 * outer_x <= 1)) &&
      ((2 * outer_y - (height - outer_h) <= 1 && (height - outer_h) - 2 * outer_y <= 1))
  else
    ((x == 0 && y == 0 && w == width && h == height))
  fi
}
# In a subshell, which leaves the program to this one's way out, so that the failure can say where the window lies.
(await "window whole on the screen" lies_on_screen "$@") ||
  fail "The window lies at $(geometry) with its frame $(frame 2>/dev/null), on a $2 screen"
kill -s TERM $program
finish
[ $status = 0 ] || fail "Ended with $status"
