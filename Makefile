# Two entry points: `make test` and `make run`. Both install what is missing first.
# `make fuzz` runs the libFuzzer harnesses for longer.
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
# How long `make fuzz` runs each harness, and how many harnesses run at once.
FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= 8
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# The builds fail on a compiler warning (`make WERROR=OFF ...` builds through one).
WERROR     ?= ON
# Every build folder and every checkout on the machine share ccache's cache: paths under the
# checkout are hashed relative to it and the build folder is left out of the hash, so that the same
# compile in another folder or clone is a hit.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# What `make run` opens: the files ARGS names, else the user's own copy of the shipped example
# (made in the config folder on the first run and kept afterwards), never the checkout's file.
ARGS       ?=

.PHONY: test run desktop fuzz deps build build-san build-fuzz clean

deps:
	@bash scripts/setup.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLOWQUILL_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFLOWQUILL_SANITIZE=ON -DFLOWQUILL_WINDOWS=OFF -DFLOWQUILL_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j $(JOBS)

# The core libraries (with the diagram control's Qt view, which the random-edit harness drives)
# and the fuzz harnesses, built with clang for libFuzzer and the sanitizers.
build-fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLOWQUILL_FUZZ=ON -DFLOWQUILL_WINDOWS=OFF \
	  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DFLOWQUILL_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

# The fuzz tests run each harness for 20 seconds, then over its saved regression inputs.
test: build build-san build-fuzz
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_FUZZ) --output-on-failure -j $(JOBS)

# New inputs collect in $(BUILD_FUZZ)/fuzz-work/run/NAME/corpus, crashes in .../crashes.
fuzz: build-fuzz
	fuzz/run_harness.sh all $(BUILD_FUZZ)/bin $(FUZZ_SECONDS) $(CURDIR)/$(BUILD_FUZZ)/fuzz-work/run $(FUZZ_JOBS)

# The desktop entry and icons of the build, for the user's desktop (no root needed).
desktop: build
	@bash scripts/install_desktop.sh $(BUILD)

run: build
	@if [ -x $(BUILD)/studio/VireoStudio ]; then \
	  bash scripts/install_desktop.sh $(BUILD); \
	  exec $(BUILD)/studio/VireoStudio $(if $(ARGS),$(ARGS),"$$(bash scripts/example_copy.sh)"); \
	else \
	  echo "The designer program VireoStudio was not built: configure with FLOWQUILL_WINDOWS=ON (the default)." >&2; \
	  exit 1; \
	fi

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
