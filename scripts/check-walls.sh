#!/usr/bin/env bash
# The walls between the three libraries: no logic file (nor the host core, nor the headless tools)
# includes the screens (ui/, screens/), the host's widgets or backends (host/ui, host/sdl) or SDL.
# Prints each offending include and exits 1; the folder checked is the first argument (default: the
# project's root).
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
folders=(host/core tools/seasonrunner tools/seedworld)
while read -r folder; do
  case "$folder" in ''|'#'*) ;; *) folders+=("$folder") ;; esac
done < scripts/logic-folders
existing=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done
if grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](ui/|screens/|host/ui/|host/sdl/|SDL)' "${existing[@]}"; then
  echo "The logic includes the screens, the host's widgets or SDL (above)" >&2
  exit 1
fi
