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
  build_dir=build
  [[ $preset == release ]] || build_dir=build-$preset
  [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build "$build_dir" ${1:+--target "$@"} >&2
}

cpp_files() {
  find src tools tests -name '*.cpp' -o -name '*.h'
}
