#!/usr/bin/env bash
# The client and the local server that ./play runs end together, whichever way the game is ended:
# by Ctrl-C, by a SIGTERM to ./play, or by closing the window. ./play then ends as the signal would
# have ended it. The client draws on SDL's dummy display and plays to its dummy sound device: the
# offscreen display loads a graphics driver that keeps memory to the end, which the address
# sanitizer then reports as leaked, and ends the client with 1.
#   play_ends_together_test.sh PROGRAMS_FOLDER
set -euo pipefail
programs=$1
common=$(cd "$(dirname "$0")/../../tools/scripts" && pwd)/common.sh
scratch=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Whatever a failed case leaves running is ended here, by its process id.
started=()
clean_up() {
  ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null || true
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# running PID: the process exists and is no zombie.
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [[ ${stat##*) } != Z* ]]
}
ended() { ! running "$1"; }

# catches_sigterm PID: the process handles SIGTERM itself, as the client does once its window runs.
catches_sigterm() {
  local mask
  mask=$(awk '$1 == "SigCgt:" { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask >> 14) & 1))
}

# within SECONDS COMMAND... polls until the command succeeds; it fails when that takes longer.
within() {
  local polls=$(($1 * 20))
  shift
  until "$@"; do
    ((polls-- > 0)) || return 1
    sleep 0.05
  done
}

child_named() { pgrep -P "$1" -x "$2"; }

# Each case: what is sent the signal, the signal, and the status that ./play ends with.
#   shell: ./play alone, as `kill` does
#   group: every process of ./play's group, as Ctrl-C in a terminal does
#   client: the client alone, as closing its window does
while read -r target signal expected; do
  case_name="$signal to the $target"
  # Job control gives the shell a process group of its own, as a terminal gives ./play.
  set -m
  bash -c 'source "$1" && play_locally "$2" "$3" ""' play "$common" "$programs" \
    "$scratch/$target-$signal" </dev/null 2>"$scratch/$target-$signal.log" &
  player=$!
  set +m
  started+=("$player")

  within 300 child_named "$player" vaxo >/dev/null || fail "$case_name: the client did not start"
  client=$(child_named "$player" vaxo)
  server=$(child_named "$player" vaxo-server) || fail "$case_name: no server beside the client"
  started+=("$client" "$server")
  within 300 catches_sigterm "$client" || fail "$case_name: the client's window did not open"

  case $target in
    shell) kill -s "$signal" "$player" ;;
    group) kill -s "$signal" -- "-$player" ;;
    client) kill -s "$signal" "$client" ;;
  esac

  within 120 ended "$player" || fail "$case_name: ./play did not end"
  status=0
  wait "$player" || status=$?
  ! running "$client" || fail "$case_name: the client runs on"
  ! running "$server" || fail "$case_name: the server runs on"
  ((status == expected)) || fail "$case_name: ./play ended with $status, not $expected"
  echo "$case_name: both ended, and ./play with $status"
done <<'CASES'
shell TERM 143
group INT 130
client TERM 0
CASES
