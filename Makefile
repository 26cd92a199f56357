# Everyday commands. `make run` and `make test` install what they need first.
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench fuzz renders clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build build/release -j$(JOBS)

run: build
	./build/release/cubiloom $(ARGS)

# The sanitizer suite under ctest and the release suite whole in one process; both must pass.
test: deps
	@JOBS=$(JOBS) bash scripts/run-tests

# The window benches need a display as tall as a 1080 x 1920 window: without one, a virtual
# display of that size is started for the run. BENCH_ARGS passes options (--benchmark_filter=...);
# BENCH_ARGS=--versus-glxgears instead runs the heaviest scenes beside glxgears at the same size
# and prints the ratios (bench/versus_glxgears.sh; BENCH_ROUNDS rounds, 3 by default).
BENCH_SCREEN ?= 1200x2000x24
BENCH_ROUNDS ?= 3
ifeq ($(strip $(BENCH_ARGS)),--versus-glxgears)
BENCH_RUN = bash bench/versus_glxgears.sh build/release $(BENCH_ROUNDS)
else
BENCH_RUN = ./build/release/cubiloom_bench $(BENCH_ARGS)
endif
bench: build
	@if [ -n "$$DISPLAY" ] || ! command -v xvfb-run >/dev/null; then \
		$(BENCH_RUN); \
	else \
		xvfb-run -a -s "-screen 0 $(BENCH_SCREEN)" $(BENCH_RUN); \
	fi

# PNGs of the forty campaign levels without a boss, seen from above, in build/renders/.
renders: build
	@bash tools/render_campaign.sh build/renders build/release/cubiloom

fuzz:
	@bash scripts/fuzz

clean:
	rm -rf build
