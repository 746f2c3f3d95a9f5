#!/usr/bin/env bash
# usage: quits_on_signal.sh PROGRAM SIGNAL
# Starts the program on the off-screen driver, signals it once it has its data folder, and expects it to end as a
# closed window does: through the quit callbacks, which save the preferences.
set -euo pipefail
set -m  # Without job control a background program would ignore SIGINT.

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
folder=$home/tarnholt/tarnholt
export XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 ALSOFT_DRIVERS=null
# Read only by a sanitized build. Its leak check at exit walks the thread-local storage that the GL driver's compiler
# leaves behind, and now and then crashes on it; what this checks is the way out, which the address checks still watch.
export LSAN_OPTIONS=detect_leaks=0

"$1" 2>/dev/null &
program=$!
for _ in $(seq 600); do
  [ -d "$folder" ] || ! kill -0 $program 2>/dev/null && break
  sleep 0.1
done
kill -s "$2" $program

status=0
wait $program || status=$?
[ $status = 0 ] || { echo "Ended with $status on $2"; exit 1; }
[ -f "$folder/preferences.txt" ] || { echo "The preferences were not saved on $2"; exit 1; }
