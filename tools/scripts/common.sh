# Shared by ./play, ./test and ./bench, which source it from the repository's root.

# install_packages [LIST...] installs what is missing of the lists, by default of packages.txt.
install_packages() {
  local package missing=()
  for package in $(grep -hv '^#' "${@:-packages.txt}"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...] builds the targets (all by default) and sets build_dir.
build() {
  local preset=$1
  shift
  build_dir=$(build_folder "$preset")
  [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build "$build_dir" ${1:+--target "$@"} >&2
}

# build_showing_progress PRESET [TARGET...] is build with one line of progress in place of the
# build's log, which it shows only when the build fails.
build_showing_progress() {
  local log status=0
  log=$(mktemp)
  (build "$@" 2>&1) | tee "$log" | show_progress || status=$?
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  ((status == 0)) || return "$status"
  build_dir=$(build_folder "$1")
}

build_folder() {
  if [[ $1 == release ]]; then echo build; else echo "build-$1"; fi
}

# show_progress reads a build's log and keeps one line about it up to date.
show_progress() {
  local line shown=""
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      shown="Building: step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
      printf '\r%s' "$shown" >&2
    fi
  done
  [[ -z $shown ]] || printf '\r%*s\r' "${#shown}" "" >&2
}

cpp_files() {
  find src tools tests -name '*.cpp' -o -name '*.h'
}

# play_locally PROGRAMS PROFILE SAMPLE [FLAG...] starts the local server of the profile on a free
# loopback port, with the sample role if SAMPLE is not empty, and runs the client against it with
# the flags. The two end together: the server when the client ends, whose status it returns, and
# both when Ctrl-C, a SIGTERM or a hang-up stops the shell, which then waits for them and ends as
# that signal would have ended it.
play_locally() {
  local programs=$1 profile=$2 sample=$3
  shift 3
  local_children=()
  local_port_file=$(mktemp)
  trap end_local_children EXIT
  trap 'end_on_signal INT' INT
  trap 'end_on_signal TERM' TERM
  trap 'end_on_signal HUP' HUP

  "$programs/vaxo-server" --port 0 --port-file "$local_port_file" --data "$profile/server" \
    ${sample:+--sample "$sample"} &
  local_children+=($!)
  until [[ -s $local_port_file ]]; do
    kill -0 "${local_children[0]}" 2>/dev/null || return 1
    sleep 0.05
  done

  # In the background, so that the shell hears a signal while the client runs, not after it.
  "$programs/vaxo" --home "$profile" "$@" --login "127.0.0.1:$(<"$local_port_file")" &
  local_children+=($!)
  local status=0
  wait "${local_children[1]}" || status=$?
  end_local_children
  return "$status"
}

# end_local_children stops what play_locally started, and waits until it has ended.
end_local_children() {
  if ((${#local_children[@]})); then
    kill "${local_children[@]}" 2>/dev/null || true
    wait "${local_children[@]}" 2>/dev/null || true
  fi
  local_children=()
  rm -f "$local_port_file"
}

# end_on_signal SIGNAL ends what play_locally started, and then the shell, as the signal would have.
end_on_signal() {
  end_local_children
  trap - EXIT "$1"
  kill -s "$1" "$BASHPID"
}
