#!/usr/bin/env bash
# Fails on an include that runs against the order of the folders, against the order of the rooms
# inside a folder, or from a behaviour to a view.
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

# The rooms of each folder, lowest first. A room is a subfolder, with all that lies below it, or
# "." for the folder's own loose files. A room includes only from itself and the rooms before it.
declare -A rooms=(
  [engine]="math system scene render animation ui audio . physics net"
  [framework]="core events data player ui startup views"
  [platform]="client host pages"
  [board]=". views"
  [level]="streak . tutorial windows panels scenery views"
  [meta]=". top_bar dialogs chests piggy_bank shops wheel map views"
  [app]="samples wiring startup views ."
  [desktop]="host screens ."
)
for folder in "${!rooms[@]}"; do
  read -ra room <<<"${rooms[$folder]}"
  present=$(find "src/$folder" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
  for dir in $present; do
    [[ " ${room[*]} " == *" $dir "* ]] ||
      { echo "src/$folder/$dir has no place in the order of its rooms" >&2; status=1; }
  done
  for ((i = 0; i < ${#room[@]} - 1; i++)); do
    later=()
    for name in "${room[@]:i+1}"; do
      if [[ $name == . ]]; then later+=("[a-z_0-9]+\\.h\""); else later+=("$name/"); fi
    done
    pattern="$folder/($(IFS='|'; echo "${later[*]}"))"
    if [[ ${room[i]} == . ]]; then
      mapfile -t own < <(find "src/$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \))
      ((${#own[@]})) && forbid "src/$folder's own files include from a later room" "$pattern" "${own[@]}"
    else
      forbid "src/$folder/${room[i]} includes from a later room" "$pattern" "src/$folder/${room[i]}"
    fi
  done
done
exit $status
