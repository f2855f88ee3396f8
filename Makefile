# Two entry points: `make test` and `make run`. Both install what is missing first.
BUILD      ?= build
BUILD_SAN  ?= build-san
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# What `make run` opens: the shipped example document.
ARGS       ?= $(CURDIR)/data/examples/Claims.wfz

.PHONY: test run deps build build-san clean

deps:
	@bash scripts/setup.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFLOWQUILL_SANITIZE=ON -DFLOWQUILL_WINDOWS=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j $(JOBS)

test: build build-san
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

run: build
	@if [ -x $(BUILD)/studio/VireoStudio ]; then \
	  exec $(BUILD)/studio/VireoStudio $(ARGS); \
	else \
	  echo "The designer program VireoStudio was not built: configure with FLOWQUILL_WINDOWS=ON (the default)." >&2; \
	  exit 1; \
	fi

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
