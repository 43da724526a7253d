# Steel Convoy: `make play` sets up, builds and starts the game; `make test` sets
# up, builds and runs every test.
PRESET ?= dev
BUILD = build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build build-clang format-check lint play test soak bench clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build $(BUILD) -j$(JOBS)

play: PRESET = release
play: build
	./build/release/steel-convoy

# The phone toolchain is clang: every target (tests included) also builds with it,
# warnings as errors, and its unit tests run.
build-clang: deps
	CC=clang CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSC_WERROR=ON >/dev/null
	cmake --build build/clang -j$(JOBS)

# Sources tracked by git, formatted by the committed .clang-format.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format-check: deps
	clang-format --dry-run --Werror $(SOURCES)

format:
	clang-format -i $(SOURCES)

lint: format-check configure
	JOBS=$(JOBS) ./scripts/tidy.sh $(BUILD)

test: build build-clang format-check
	ctest --test-dir build/clang --output-on-failure -j$(JOBS) -E '^e2e\.'
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# Long play stays clean: 200 kills of the campaign, the campaign under the
# sanitizers, an hour of release loops for memory, the fuzz targets found in the
# build folders (SOAK_KILLS, SOAK_MINUTES, FUZZ_SECONDS shorten it).
soak: build
	cmake --preset release >/dev/null
	cmake --build build/release -j$(JOBS) --target steel-convoy
	./scripts/soak.sh $(BUILD) build/release

bench: PRESET = release
bench: build
	./scripts/run-benchmarks.sh build/release

clean:
	rm -rf build
