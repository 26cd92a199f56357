#!/usr/bin/env bash
# The window benches of the heaviest scenes at 1080 x 1920, each followed in the same run by
# glxgears in a window of the same size on the same display, and the ratio of their frames (mean
# and 95th percentile). Rounds alternate the two so that a busy machine weighs on both alike; the
# table shows the medians of the rounds. glxgears's frames are timed by bench/gears/swap_timer.c,
# preloaded into it.
#   bench/versus_glxgears.sh BUILD_DIR [ROUNDS]     (`make bench BENCH_ARGS=--versus-glxgears`)
# BENCH_ONLY=REGEX keeps the scenes whose label matches (e.g. BENCH_ONLY='editor|picture').
# Needs DISPLAY (a screen of at least 1080 x 1920), glxgears (mesa-utils), a C compiler, python3.
set -euo pipefail

build=${1:-build/release}
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
bench="$build/cubiloom_bench"
[ -x "$bench" ] || { echo "no $bench: build it first" >&2; exit 1; }
command -v glxgears >/dev/null || { echo "glxgears is missing (package mesa-utils)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY" >&2; exit 1; }

shim="$build/swap_timer.so"
if [ ! -f "$shim" ] || [ "$here/gears/swap_timer.c" -nt "$shim" ]; then
    cc -O2 -shared -fPIC -o "$shim" "$here/gears/swap_timer.c" -ldl
fi

# label and benchmark filter of each scene
cases=(
    "picture 5 (5,183 cells)|BM_PaintCanvasFrames/w:1080/h:1920/surface:2/window:1/"
    "100 x 100 canvas|BM_PaintCanvasFrames/w:1080/h:1920/surface:1/window:1/"
    "40 x 40 canvas|BM_PaintCanvasFrames/w:1080/h:1920/surface:0/window:1/"
    "editor, 38 parts|BM_SceneFrames/scene:0/"
    "boss level 30 mid-fight|BM_SceneFrames/scene:1/"
    "boss level 40 mid-fight|BM_SceneFrames/scene:2/"
    "boss level 50 mid-fight|BM_SceneFrames/scene:3/"
    "level list|BM_SceneFrames/scene:4/"
    "character shop|BM_SceneFrames/scene:5/"
    "start page, terms dialog|BM_SceneFrames/scene:6/"
    "Pattern round, dialogs over it|BM_WholeFrameHeaviestScene/w:1080/h:1920/returning:0/"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results="$work/results.txt"
: >"$results"

for ((r = 1; r <= rounds; ++r)); do
    for i in "${!cases[@]}"; do
        label=${cases[$i]%%|*}
        filter=${cases[$i]#*|}
        [[ -z "${BENCH_ONLY:-}" || "$label" =~ $BENCH_ONLY ]] || continue
        echo "round $r/$rounds: $label" >&2
        # A loaded display now and then refuses a new client: a case that got no window runs again.
        for attempt in 1 2 3; do
            rm -f "$work/b.json" "$work/line.txt"
            "$bench" --benchmark_filter="^${filter}" --benchmark_format=json --benchmark_out="$work/b.json" \
                >/dev/null 2>"$work/b.err" || true
            [ -s "$work/b.json" ] && python3 - "$work/b.json" "$i" "$r" >"$work/line.txt" <<'EOF' || true
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("error_occurred"):
        print(b.get("error_message", "error"), file=sys.stderr)
    elif "frame_ms" in b:
        print("scene", sys.argv[2], sys.argv[3], b["frame_ms"], b["p95_ms"])
        break
EOF
            if [ -s "$work/line.txt" ]; then
                cat "$work/line.txt" >>"$results"
                break
            fi
            echo "  attempt $attempt gave no figures" >&2
        done
        rm -f "$work/gears.txt"
        CUBILOOM_SWAP_OUT="$work/gears.txt" CUBILOOM_SWAP_FRAMES=600 vblank_mode=0 LD_PRELOAD="$shim" \
            timeout 120 glxgears -geometry 1080x1920 >/dev/null 2>&1 || true
        if [ -s "$work/gears.txt" ]; then
            read -r gmean gp95 _ <"$work/gears.txt"
            echo "gears $i $r $gmean $gp95" >>"$results"
        else
            echo "  glxgears gave no frames" >&2
        fi
    done
done

python3 - "$results" "${cases[@]}" <<'EOF'
import os, statistics, sys
lines = [l.split() for l in open(sys.argv[1])]
labels = [c.split("|")[0] for c in sys.argv[2:]]
def med(kind, i, col):
    v = [float(l[col]) for l in lines if l[0] == kind and int(l[1]) == i]
    return statistics.median(v) if v else None
print(f"{'scene':34} {'mean ms':>8} {'p95 ms':>8} {'gears':>7} {'g p95':>7} {'x mean':>7} {'x p95':>7}")
worst = 0.0
for i, label in enumerate(labels):
    sm, sp, gm, gp = med("scene", i, 3), med("scene", i, 4), med("gears", i, 3), med("gears", i, 4)
    if None in (sm, sp, gm, gp):
        if os.environ.get("BENCH_ONLY"):
            continue
        print(f"{label:34} (no figures)")
        continue
    rm, rp = sm / gm, sp / gp
    worst = max(worst, rm, rp)
    print(f"{label:34} {sm:8.2f} {sp:8.2f} {gm:7.2f} {gp:7.2f} {rm:7.2f} {rp:7.2f}")
print(f"worst ratio {worst:.2f} (medians of the rounds; glxgears at 1080 x 1920 right after each scene)")
EOF
