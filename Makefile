# What a newcomer types. Everything builds with CMake and Ninja on all cores.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: play test endurance bench setup configure configured build asan fuzz clean format

# Only the game and what it links: no tests, benchmarks or other tools.
play: configured
	cmake --build $(BUILD) -j $(JOBS) --target towerkin
	scripts/play.sh $(BUILD)/towerkin $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# The long tests (the game killed at random moments, again and again).
endurance: build
	cd $(BUILD) && ctest --output-on-failure -L slow

bench: setup
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOWERKIN_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS)
	scripts/bench.sh $(BUILD)-bench

setup:
	scripts/setup.sh

# Configures again, always.
configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) && echo "$(CMAKE_FLAGS)" > $(FLAGS_STAMP)

# Configures a build folder that is not configured yet, or again when CMAKE_FLAGS differ from
# the ones it was last configured with (none given keeps them). Otherwise the build re-runs
# CMake by itself when a CMakeLists.txt changes or a source file is added or removed.
FLAGS_STAMP = $(BUILD)/.configured-with
configured: setup
	@if [ ! -f $(BUILD)/build.ninja ] || \
	    { [ -n "$(CMAKE_FLAGS)" ] && [ "$$(cat $(FLAGS_STAMP) 2>/dev/null)" != "$(CMAKE_FLAGS)" ]; }; then \
		cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) && echo "$(CMAKE_FLAGS)" > $(FLAGS_STAMP); \
	fi

build: configured
	cmake --build $(BUILD) -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOWERKIN_SANITIZE=ON -DTOWERKIN_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -LE slow

# Every fuzz target of tests/fuzz for FUZZ_SECONDS each (clang's libFuzzer; not part of test).
# FUZZ_TARGETS="save replay" runs only those.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: setup
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-bench $(BUILD)-fuzz
