#!/usr/bin/env bash
# usage: second_copy.sh PROGRAM
# Starts the program on the off-screen driver, then a second copy on the same data folder, which must say in one line
# that the game is running already and leave without touching a file, while the first plays on and quits as ever.
source "$(dirname "$0")/off_screen.sh"

# The data folder only: the GL driver may fill its cache in the home at any time.
listing() { find "$XDG_DATA_HOME" -printf '%p %y %s %T@\n' | sort; }

listen
start "$1" 2>/dev/null
# By then the first copy holds the lock, and writes nothing in the data folder until it saves.
await_catching TERM
await_title
running || fail "The first copy ended by itself"
before=$(listing)

status=0
said=$(timeout $patience "$1" 2>&1) || status=$?
[ $status != 0 ] || fail "The second copy ended with 0"
[ "$(printf '%s\n' "$said" | wc -l)" = 1 ] && [[ $said == *"already running"* ]] || fail "The second copy said: $said"
[ "$(listing)" = "$before" ] || fail "The second copy touched the data folder"
kill -0 $program 2>/dev/null || fail "The first copy ended"

kill -s TERM $program
finish
[ $status = 0 ] || fail "The first copy ended with $status"
[ -f "$folder/preferences.txt" ] || fail "The first copy did not save its preferences"
