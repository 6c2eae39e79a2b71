# Sourced by scripts/run, bench/run, fuzz/run and .ci/run, so that they install and build
# the same way.

# What the benchmarks need besides the build's own packages (bench/run, CI's Debug tree):
# valgrind's callgrind counts instructions (bench/run --instructions), and its callgrind.h
# is the client requests' header ZelvoBench is built with.
BENCH_PACKAGES=(libbenchmark-dev valgrind)

# install_missing PACKAGE...: installs with apt-get the Debian packages not yet installed;
# root is needed only when one is missing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then echo "Run as root to install missing packages." >&2; exit 1; fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]: configures once, then rebuilds what is stale.  Every optional
# part is required: a missing package fails here instead of leaving a part and its tests out.
build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DZELVO_REQUIRE_ALL=ON "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

# ctest_in DIR: runs every test of the tree, headless.
ctest_in() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
}
