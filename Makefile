# make        build everything into build/ (programs in build/bin/)
# make run    install what is missing, build, start the time service and the game
# make test   install what is missing, build, run every test
# make fuzz   build and run the record-parser fuzzer (clang)
# make bench  build and run the benchmarks
# make sanitize  build and run the tests with address and undefined-behaviour sanitizers

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test fuzz bench sanitize clean

all: build

deps:
	@scripts/install-deps.sh

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: deps build
	@scripts/run-game.sh $(BUILD_DIR)/bin $(ARGS)

test: deps build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@scripts/fuzz.sh

bench: deps build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

sanitize: deps
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		$(MAKE) test BUILD_DIR=build-sanitize CMAKE_FLAGS="-DQS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

clean:
	@rm -rf $(BUILD_DIR)
