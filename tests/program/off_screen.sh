# Sourced by the program's tests. Gives the program a home, a data folder and a runtime folder of its own, the
# off-screen driver and no sound, and on the way out ends the program that `start` began and removes the home.
set -euo pipefail
set -m  # Without job control a background program would ignore SIGINT and SIGTERM.

# Under the temporary folder that the test is given, which a later run clears if this one is stopped before its end.
# Its name is short, as a socket's path in the runtime folder must fit in 108 bytes.
home=$(mktemp -d "${TMPDIR:-/tmp}/p.XXXXXX")
folder=$home/data/tarnholt/tarnholt
program=
trap '[ -z "$program" ] || kill -s KILL $program 2>/dev/null; rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
export SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 ALSOFT_DRIVERS=null
# Read only by a sanitized build. Its leak check at exit walks the thread-local storage that the GL driver's compiler
# leaves behind, and now and then crashes on it; what these check is the way out, which the address checks still watch.
export LSAN_OPTIONS=detect_leaks=0

# Each wait gives up after this long, far beyond what a start takes on a machine that leaves the test a fifth of a core.
patience=240

fail() { echo "$1"; exit 1; }

# Starts the program in the background; redirect its output where the call is made.
start() { "$@" & program=$!; }

# Before `start`, as while a test readies what the program needs, nothing has ended yet.
running() { [ -z "$program" ] || kill -0 $program 2>/dev/null; }

# Until the condition holds or the program has ended; fails naming what it waited for when neither comes in time.
await() {
  local what=$1 until=$((SECONDS + patience))
  shift
  until "$@" || ! running; do
    ((SECONDS < until)) || fail "No $what within $patience s"
    sleep 0.1
  done
}

# Until the program catches the signal named, as it does once its window is open. Before then the signal ends it as
# it ends any program, with nothing of a run yet to lose.
await_catching() { await "handler for SIG$1" catches "$1"; }

catches() {
  local bit=$((1 << ($(kill -l "$1") - 1))) caught
  caught=$(awk '/^SigCgt:/ { print $2 }' /proc/$program/status 2>/dev/null) || return 1
  [ -n "$caught" ] && ((0x$caught & bit))
}

# Sends the program's sound to a file in place of no device, for `await_title`. Call it before `start`.
listen() {
  printf '[wave]\nfile = %s\n' "$home/heard.wav" >"$home/alsoft.conf"
  export ALSOFT_DRIVERS=wave ALSOFT_CONF=$home/alsoft.conf
}

# Until the title's music is heard, the first sound that the game makes: it has got through its start and plays.
await_title() { await "music of the title" heard; }

# Whether a sample after the file's 68 bytes of header is other than silence.
heard() { [ -f "$home/heard.wav" ] && [ -n "$(tail -c +69 "$home/heard.wav" | tr -d '\000' | head -c 1)" ]; }

# Until the program has ended, leaving its exit status in `status`.
finish() {
  await "end" false
  status=0
  wait $program || status=$?
  program=
}
