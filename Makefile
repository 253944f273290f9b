# The two commands a new user runs: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: all setup run test bench sheets format clean

all: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

setup:
	@scripts/setup

run: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target lector demo_book demo_music
	build/release/src/app/lector/lector --book build/release/demo/book

test: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	scripts/bench build/release/bench

sheets: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target sheets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
