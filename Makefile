# The two commands of the README: `make run` plays the game headless, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build bench clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/dinohunt $(ARGS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/release/dinohunt_bench

clean:
	rm -rf build
