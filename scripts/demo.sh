#!/usr/bin/env bash
# Installs what the build needs, builds wexplakard-cli and the desktop program wexplakard, creates the demo
# competition in ./demo, generates its pages, and starts the desktop program in the demo folder when there
# is a display to show it on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install-packages
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWEX_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target wexplakard-cli wexplakard
cli="$PWD/build/release/src/cli/wexplakard-cli"
gui="$PWD/build/release/src/ui/wexplakard"
rm -rf demo
"$cli" demo demo
(cd demo && "$cli" generate)
echo
echo "The pages are in $PWD/demo/ausgabe; open $PWD/demo/ausgabe/WexIndex.html in a browser."
# The desktop program works in its start directory: the demo folder holds its settings and action list.
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "Starting the desktop program in $PWD/demo; close its window to end."
  cd demo && exec "$gui"
else
  echo "No display here. To start the desktop program on a desktop, run:"
  echo "  cd $PWD/demo && $gui"
fi
