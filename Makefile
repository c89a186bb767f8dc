# The two commands of the README: `make run` plays the game headless, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build bench clean format format-check

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/dinohunt $(ARGS)

test: deps format-check
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/release/dinohunt_bench

clean:
	rm -rf build

# Sources follow .clang-format: `make format` rewrites them, the test command refuses a file it would change.
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null)

format:
	clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES) || (echo "format-check: run 'make format'" >&2; exit 1)
