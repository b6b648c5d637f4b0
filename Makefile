# make        build everything into build/ (programs in build/bin/)
# make run    install what is missing, build, start the time service and the game
# make package  build the Debian package build/quillon-slots_VERSION_ARCH.deb
# make docs   write the README's key tables anew from the game's key guide
# make test   install what is missing, build with GCC and with clang and for the browser, run every test
# make web    build the browser page into build-web/page (its C libraries once per machine)
# make run-web  build, serve the page with the time service and print the address to open
# make fuzz   build and run the record-parser fuzzer (clang)
# make fuzz-play  random play of every page, money and saved record checked after every step (10000 sequences)
# make kill-play  the headless game killed at 200 random moments of play, each restart checked
# make bench  build and run the benchmarks
# make bench-web  the browser page's download, time to the lobby and CPU in headless Chromium
# make sanitize  build and run the tests with address and undefined-behaviour sanitizers
# make par    write the six games' PAR sheets to docs/par/ (exact figures, 10 M simulated spins each, the return in play from a fresh bank)
# make exact-check  long simulations against the exact returns and the simulator's intervals

BUILD_DIR ?= build
CLANG_BUILD_DIR ?= build-clang
WEB_BUILD_DIR ?= build-web
CLANG_CXX ?= clang++-14
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build clang-build run package docs test fuzz fuzz-play kill-play bench sanitize par exact-check clean web run-web bench-web

all: build

deps:
	@scripts/install-deps.sh

configure:
	@cmake -S . -B $(BUILD_DIR) -DQS_WEB_PAGE=$(CURDIR)/$(WEB_BUILD_DIR)/page $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

# The launcher the desktop's menu starts: the time service on a free
# loopback port, then the game with it and the sandbox store.
run: deps build
	@$(BUILD_DIR)/bin/quillon-slots-launcher $(ARGS)

package: deps build
	@cd $(BUILD_DIR) && cpack -G DEB

docs: build
	@$(BUILD_DIR)/bin/manpage readme README.md --update

test: deps web build clang-build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole tree, tests included, built with clang too (unoptimised, which is
# quicker and warns the same), so that code either compiler refuses is caught.
# The tests run once, from the GCC build.
clang-build:
	@cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_CXX_COMPILER=$(CLANG_CXX) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(CLANG_BUILD_DIR) -j $(JOBS) -- --no-print-directory

# The browser build; the page's tests run with the others (tests/web).
web:
	@JOBS=$(JOBS) scripts/web/build.sh $(WEB_BUILD_DIR)

run-web: deps web build
	@scripts/web/run-web.sh $(BUILD_DIR)/bin/timeserver $(WEB_BUILD_DIR)/page

# The page's download, its time to the lobby and its CPU in headless Chromium.
bench-web: deps web build
	@bench/web/run.sh --timeserver $(BUILD_DIR)/bin/timeserver --page $(WEB_BUILD_DIR)/page

fuzz: deps
	@scripts/fuzz.sh

PLAY_SEQUENCES ?= 10000
fuzz-play: deps build
	@$(BUILD_DIR)/bin/fuzz_play --sequences $(PLAY_SEQUENCES) --jobs $(JOBS)

KILLS ?= 200
kill-play: deps build
	@SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(BUILD_DIR)/bin/kill_play \
		--game $(BUILD_DIR)/bin/quillon-slots --kills $(KILLS) --jobs 4

bench: deps build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

# The page's tests are left out: its code is WebAssembly, which these sanitizers do not check.
sanitize: deps
	@$(MAKE) build BUILD_DIR=build-sanitize CMAKE_FLAGS="-DQS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DQS_WEB_PAGE="
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)

par: deps build
	@scripts/write-par.sh $(BUILD_DIR)/bin/slotsim docs/par --threads 8 --seed 1

exact-check: deps build
	@python3 scripts/check-exact.py $(BUILD_DIR)/bin/slotsim --jobs $(JOBS)

clean:
	@rm -rf $(BUILD_DIR) $(CLANG_BUILD_DIR) $(WEB_BUILD_DIR)
