# make        build everything into build/ (programs in build/bin/)
# make run    install what is missing, build, start the time service and the game
# make test   install what is missing, build with GCC and with clang, run every test
# make fuzz   build and run the record-parser fuzzer (clang)
# make bench  build and run the benchmarks
# make sanitize  build and run the tests with address and undefined-behaviour sanitizers
# make par    write the six games' PAR sheets to docs/par/ (exact figures, 10 M simulated spins each)
# make exact-check  long simulations against the exact returns and the simulator's intervals

BUILD_DIR ?= build
CLANG_BUILD_DIR ?= build-clang
CLANG_CXX ?= clang++-14
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build clang-build run test fuzz bench sanitize par exact-check clean

all: build

deps:
	@scripts/install-deps.sh

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: deps build
	@scripts/run-game.sh $(BUILD_DIR)/bin $(ARGS)

test: deps build clang-build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole tree, tests included, built with clang too (unoptimised, which is
# quicker and warns the same), so that code either compiler refuses is caught.
# The tests run once, from the GCC build.
clang-build:
	@cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(CLANG_BUILD_DIR) -j $(JOBS) -- --no-print-directory

fuzz: deps
	@scripts/fuzz.sh

bench: deps build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

sanitize: deps
	@$(MAKE) build BUILD_DIR=build-sanitize CMAKE_FLAGS="-DQS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)

par: deps build
	@scripts/write-par.sh $(BUILD_DIR)/bin/slotsim docs/par --threads 8 --seed 1

exact-check: deps build
	@python3 scripts/check-exact.py $(BUILD_DIR)/bin/slotsim --jobs $(JOBS)

clean:
	@rm -rf $(BUILD_DIR) $(CLANG_BUILD_DIR)
