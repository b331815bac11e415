#!/usr/bin/env bash
# Fails on an include that runs against the order of the folders, or from a behaviour to a view.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

status=0
# forbid WHY PATTERN GREP_ARGUMENTS...
forbid() {
  local found
  found=$(grep -rsnE "^#include \"$2" "${@:3}")
  [[ -z $found ]] || { printf '%s:\n%s\n' "$1" "$found" >&2; status=1; }
}

order=(engine framework platform board level meta app server desktop)
for ((i = 0; i < ${#order[@]} - 1; i++)); do
  later=$(IFS='|'; echo "${order[*]:i+1}")
  forbid "src/${order[i]} includes from a later folder" "($later)/" "src/${order[i]}"
done
forbid "src/server includes from the game" "(engine|framework|platform|board|level|meta|app)/" src/server
forbid "A behaviour includes a view" '.*/views/' --exclude-dir=views src/{framework,platform,board,level,meta}
exit $status
