#!/usr/bin/env bash
# usage: quits_on_signal.sh PROGRAM SIGNAL
# Starts the program on the off-screen driver, signals it once it catches the signal, and expects it to end as a closed
# window does: through the quit callbacks, which save the preferences.
source "$(dirname "$0")/off_screen.sh"

start "$1" 2>/dev/null
await_catching "$2"
running || fail "The program ended by itself"
kill -s "$2" $program

finish
[ $status = 0 ] || fail "Ended with $status on $2"
[ -f "$folder/preferences.txt" ] || fail "The preferences were not saved on $2"
