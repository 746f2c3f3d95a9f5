#!/usr/bin/env bash
# usage: quiet_without_sound.sh PROGRAM
# Starts the program on the off-screen driver with OpenAL sent to an ALSA device that no machine has, as on a machine
# without a sound card, and expects the game's own lines only, one of them saying that it plays without sound.
source "$(dirname "$0")/off_screen.sh"

printf '[alsa]\ndevice = no_such_device\n' >"$home/alsoft.conf"
export ALSOFT_DRIVERS=alsa ALSOFT_CONF=$home/alsoft.conf
unset ALSOFT_LOGLEVEL

start "$1" >"$home/output" 2>&1
await "line on the missing sound" grep -q 'without sound' "$home/output"
kill $program 2>/dev/null || true
finish

if grep -Ev '^(info|warning|error): ' "$home/output"; then
  echo "Lines that are not the game's own, above"
  exit 1
fi
[ "$(grep -c 'without sound' "$home/output")" = 1 ] || { echo "Not one line on the missing sound:"; cat "$home/output"; exit 1; }
