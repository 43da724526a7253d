# Steel Convoy: `make play` sets up, builds and starts the game; `make test` sets
# up, builds and runs every test.
PRESET ?= dev
BUILD = build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test bench clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build $(BUILD) -j$(JOBS)

play: PRESET = release
play: build
	./build/release/steel-convoy

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: PRESET = release
bench: build
	./scripts/run-benchmarks.sh build/release

clean:
	rm -rf build
