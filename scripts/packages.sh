# The Debian packages the build needs, in one list for every command, and the step that installs
# the missing ones. Sourced, not run: `require_packages native` or `require_packages all`.

native_packages=(cmake ninja-build g++ make binutils googletest libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils)
# The Windows cross build with its test runner, and clang with its sanitizer and fuzzer runtime.
other_flavour_packages=(g++-mingw-w64-x86-64-posix wine64 clang libclang-rt-dev)

require_packages() {
  local wanted=("${native_packages[@]}")
  if [ "$1" = all ]; then wanted+=("${other_flavour_packages[@]}"); fi
  local missing=()
  local package
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; install them as root, then run this command again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2
  apt-get install -y -qq "${missing[@]}" >&2
}
