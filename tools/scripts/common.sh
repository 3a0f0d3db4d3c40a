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
