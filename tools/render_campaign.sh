#!/usr/bin/env bash
# Renders every campaign level without a boss (level001 ... level049, skipping every fifth) to
# OUT/levelNNN.png with render_level.sh, for a review of the whole campaign at once. Each file's
# faults are printed; the exit status is 1 when any level has faults or cannot be rendered.
#   usage: tools/render_campaign.sh [OUT] [BINARY]   (OUT: build/renders, BINARY: build/release/cubiloom)
set -uo pipefail
out=${1:-build/renders}
bin=${2:-build/release/cubiloom}
here=$(cd "$(dirname "$0")" && pwd)
levels="$here/../content/levels"
mkdir -p "$out"
failed=0 made=0
for n in $(seq 1 49); do
    (( n % 5 == 0 )) && continue
    name=$(printf 'level%03d' "$n")
    file="$levels/$name.json"
    if [[ ! -f $file ]]; then
        echo "$name: no file" >&2
        failed=1
        continue
    fi
    # A virtual display can fail to start while others start beside it: try again.
    ok=0
    for _ in 1 2 3; do
        rm -f "$out/$name.png"
        "$here/render_level.sh" "$file" "$out/$name.png" "$bin" >"$out/$name.log" 2>&1
        status=$?
        [[ $status -eq 0 && -s $out/$name.png ]] && { ok=1; break; }
        grep -q 'cannot open a window' "$out/$name.log" || break
    done
    if (( ok )); then
        made=$((made + 1))
    else
        echo "$name: render failed or found faults (see $out/$name.log)" >&2
        grep -v '^ALSA\|^\[cubiloom\]' "$out/$name.log" >&2
        failed=1
    fi
done
echo "$made levels rendered to $out"
exit $failed
