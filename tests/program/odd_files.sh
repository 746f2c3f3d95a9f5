#!/usr/bin/env bash
# usage: odd_files.sh PROGRAM KIND
# Starts the program on the off-screen driver with preferences.txt made odd (KIND: pipe, zeros or large) and pipes at
# the names that older builds staged their writes under, and expects it to play on and to end on SIGTERM as ever, with
# its preferences written in place of the odd file.
source "$(dirname "$0")/off_screen.sh"

mkdir -p "$folder/saves"
case $2 in
  pipe) mkfifo "$folder/preferences.txt" ;;
  zeros) ln -s /dev/zero "$folder/preferences.txt" ;;
  large) truncate -s 1G "$folder/preferences.txt" ;;
esac
for name in preferences.txt.tmp saves/slot0.kvl.tmp saves/slot0.kvl.bak.tmp; do mkfifo "$folder/$name"; done

listen
start "$1" 2>/dev/null
await_catching TERM
await_title
running || fail "The program ended by itself"
kill -s TERM $program
finish
[ $status = 0 ] || fail "Ended with $status"
[ -f "$folder/preferences.txt" ] && [ ! -L "$folder/preferences.txt" ] || fail "The preferences were not written"
[ "$(stat -c %s "$folder/preferences.txt")" -lt 4096 ] || fail "The odd preferences were kept"
