# Sourced by the program's tests. Gives the program a home of its own, the off-screen driver and no sound, and on the
# way out ends the program that `start` began and removes the home.
set -euo pipefail
set -m  # Without job control a background program would ignore SIGINT and SIGTERM.

home=$(mktemp -d)
folder=$home/tarnholt/tarnholt
program=
trap '[ -z "$program" ] || kill -s KILL $program 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 ALSOFT_DRIVERS=null
# Read only by a sanitized build. Its leak check at exit walks the thread-local storage that the GL driver's compiler
# leaves behind, and now and then crashes on it; what these check is the way out, which the address checks still watch.
export LSAN_OPTIONS=detect_leaks=0

fail() { echo "$1"; exit 1; }

# Starts the program in the background; redirect its output where the call is made.
start() { "$@" & program=$!; }

# Until the program has made its data folder, which it does just before it takes the folder's lock, or has ended.
await_folder() {
  for _ in $(seq 600); do
    [ -d "$folder" ] || ! kill -0 $program 2>/dev/null && return
    sleep 0.1
  done
}

# Until the program catches the signal named, as it does once its window is open, or has ended. Before then the signal
# ends it as it ends any program, with nothing of a run yet to lose.
await_catching() {
  local bit=$((1 << ($(kill -l "$1") - 1))) caught
  for _ in $(seq 600); do
    caught=$(awk '/^SigCgt:/ { print $2 }' /proc/$program/status 2>/dev/null) || true
    { [ -n "$caught" ] && ((0x$caught & bit)); } || ! kill -0 $program 2>/dev/null && return
    sleep 0.1
  done
}

# Waits for the program to end, leaving its exit status in `status`.
finish() {
  status=0
  wait $program || status=$?
  program=
}
