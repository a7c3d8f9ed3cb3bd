#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a layer above its own, or
# of a neighbour on its own level. The link of each layer's library catches
# most such includes; a header that needs nothing linked slips through there.
#   check_layers.sh SRC_DIR
set -euo pipefail
src="$1"
rank() {
  case "$1" in
    core) echo 0 ;;
    toolkit | cube) echo 1 ;;  # the cube model needs no window
    program) echo 2 ;;
    ui) echo 3 ;;
    training | results) echo 4 ;;
    storage) echo 5 ;;  # stands on results: it stores the score book
    app) echo 6 ;;
    *) echo -1 ;;
  esac
}
status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  included=${hit#*#include \"}
  included=${included%%/*}
  layer=${file#"$src"/}
  layer=${layer%%/*}
  [ "$(rank "$included")" -ge 0 ] || continue
  if [ "$(rank "$included")" -gt "$(rank "$layer")" ] ||
    { [ "$(rank "$included")" -eq "$(rank "$layer")" ] && [ "$included" != "$layer" ]; }; then
    echo "upward include: $hit"
    status=1
  fi
done < <(grep -rn '^#include "' "$src" --include='*.h' --include='*.cpp')
exit $status
