#!/usr/bin/env bash
# Installs what is missing, builds (normal and sanitizer builds) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}

build build/release -DCMAKE_BUILD_TYPE=Release
# The sanitizer build uses clang, so every change is built by both compilers.
build build/asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTRV_SANITIZE=ON -DTRV_BUILD_BENCH=OFF

# The logic must build and pass without SDL2: no screen, widget or SDL header below the screens,
# and a build that cannot see the SDL2 packages.
./scripts/check-walls.sh
PKG_CONFIG_LIBDIR=/nonexistent build build/logic -DCMAKE_BUILD_TYPE=Release -DTRV_LOGIC_ONLY=ON
# The cloud's worker thread under ThreadSanitizer: only the test programs that drive it, the
# start-up's screens among them.
cmake -S . -B build/tsan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DTRV_TSAN=ON -DTRV_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan --parallel "$jobs" --target trv_tests_host_core trv_tests_services trv_tests_cloud_screens

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
echo "== tests (release)"
ctest --test-dir build/release --output-on-failure --no-tests=error --parallel "$jobs" || status=1
echo "== tests (address and undefined-behaviour sanitizers)"
ctest --test-dir build/asan --output-on-failure --no-tests=error --parallel "$jobs" || status=1
echo "== tests (thread sanitizer: the cloud and sign-in)"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure --no-tests=error --parallel "$jobs" \
  -R '^(FolderCloudTest|Sha256Test|FirebaseManagerTest|FirebaseManagerFiles|CloudScreens)\.' || status=1
echo "== tests (logic only, no SDL2)"
ctest --test-dir build/logic --output-on-failure --no-tests=error --parallel "$jobs" || status=1
exit $status
