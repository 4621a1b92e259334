#!/usr/bin/env bash
# The wall check must catch a logic file that includes the screens: a probe tree with one such file
# in each logic folder fails it, and the same tree without the include passes.
set -euo pipefail
source_dir=$1
probe=$2
rm -rf "$probe"
mkdir -p "$probe/scripts"
cp "$source_dir/scripts/logic-folders" "$source_dir/scripts/check-walls.sh" "$probe/scripts/"
status=0
while read -r folder; do
  case "$folder" in ''|'#'*) continue ;; esac
  for include in '"ui/framework/PanelManager.h"' '"screens/markets/Probe.h"' '"host/ui/Text.h"' '"host/sdl/Texture.h"' '<SDL.h>'; do
    mkdir -p "$probe/$folder"
    printf '#include %s\n' "$include" > "$probe/$folder/Probe.cpp"
    if "$probe/scripts/check-walls.sh" "$probe" >/dev/null 2>&1; then
      echo "not caught: $folder/Probe.cpp including $include"
      status=1
    fi
    printf '#include "model/Club.h"\n' > "$probe/$folder/Probe.cpp"
    if ! "$probe/scripts/check-walls.sh" "$probe" >/dev/null 2>&1; then
      echo "a logic include was taken for a wall breach in $folder"
      status=1
    fi
    rm "$probe/$folder/Probe.cpp"
  done
done < "$source_dir/scripts/logic-folders"
[ $status -eq 0 ] && echo "every probe caught"
exit $status
