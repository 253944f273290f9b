# The two commands a new user runs: `make run` and `make test`.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all setup run test bench sheets screenshots install fuzz format clean web web-serve web-test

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
	scripts/bench build/release

sheets: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target sheets

# The README's screenshots in docs/, taken from the demo book (a test compares them).
screenshots: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target lector demo_book demo_music
	scripts/screenshots build/release/src/app/lector/lector build/release/demo/book docs

# A release build installed under PREFIX (/usr/local unless set).
install: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target lector cpzbuild cpzdump cpzinfo modplay \
	  demo_book demo_music icon
	cmake --install build/release --prefix $(PREFIX)

# The reader as a web page in build/web (WebAssembly, built with Debian's emscripten), served on
# this machine only, and tested in headless Chromium.
WEB_PORT ?= 8000

web: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target lector_reader demo_book demo_music
	scripts/web-build build/release build/web

web-serve: web
	@echo "lector: the web page is at http://127.0.0.1:$(WEB_PORT)/"
	cd build/web && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

web-test: web
	cmake --build --preset release -j $(JOBS) --target lector cpzinfo
	tests/web/run build/release build/web

# The libFuzzer targets need clang: Debian's clang package.
fuzz: setup
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang: apt-get install -y clang" >&2; exit 1; }
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
