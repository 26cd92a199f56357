#!/usr/bin/env bash
# Renders a level file to a PNG for review: the level seen from straight above, with the first
# character standing at its start. The file's faults and those of the level checks are printed,
# and the exit status is 1 when there are any. Runs the game's window under a private X server.
#   usage: tools/render_level.sh LEVEL.json OUT.png [BINARY]   (BINARY: build/release/cubiloom)
set -euo pipefail
file=${1:?usage: render_level.sh LEVEL.json OUT.png [BINARY]}
out=${2:?usage: render_level.sh LEVEL.json OUT.png [BINARY]}
bin=${3:-build/release/cubiloom}
command -v xvfb-run >/dev/null || { echo "render_level.sh needs xvfb-run (apt-get install -y xvfb)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x2000x24" "$bin" --render-level "$file" --screenshot "$out" --data-dir "$data"
