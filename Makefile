# Everyday commands. `make run` and `make test` install what they need first.
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench fuzz clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build build/release -j$(JOBS)

run: build
	./build/release/cubiloom $(ARGS)

test: deps
	cmake --preset test
	cmake --build build/test -j$(JOBS)
	ctest --preset test

bench: build
	./build/release/cubiloom_bench

fuzz:
	@bash scripts/fuzz

clean:
	rm -rf build
