#!/usr/bin/env bash
# usage: second_copy.sh PROGRAM
# Starts the program on the off-screen driver, then a second copy on the same data folder, which must say in one line
# that the game is running already and leave without touching a file, while the first plays on and quits as ever.
set -euo pipefail
set -m  # Without job control a background program would ignore signals.

home=$(mktemp -d)
first=
trap '[ -z "$first" ] || kill -s KILL $first 2>/dev/null; rm -rf "$home"' EXIT
folder=$home/tarnholt/tarnholt
export XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 ALSOFT_DRIVERS=null
export LSAN_OPTIONS=detect_leaks=0  # As in quits_on_signal.sh.
fail() { echo "$1"; exit 1; }
listing() { find "$home" -printf '%p %y %s %T@\n' | sort; }

"$1" 2>/dev/null &
first=$!
# The folder is made just before its lock is taken, and the preferences are read just after.
for _ in $(seq 600); do
  [ -d "$folder" ] || ! kill -0 $first 2>/dev/null && break
  sleep 0.1
done
sleep 2
before=$(listing)

status=0
said=$(timeout 20 "$1" 2>&1) || status=$?
[ $status != 0 ] || fail "The second copy ended with 0"
[ "$(printf '%s\n' "$said" | wc -l)" = 1 ] && [[ $said == *"already running"* ]] || fail "The second copy said: $said"
[ "$(listing)" = "$before" ] || fail "The second copy touched the data folder"
kill -0 $first 2>/dev/null || fail "The first copy ended"

kill -s TERM $first
status=0
wait $first || status=$?
first=
[ $status = 0 ] || fail "The first copy ended with $status"
[ -f "$folder/preferences.txt" ] || fail "The first copy did not save its preferences"
