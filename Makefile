# Thin wrapper over CMake. `make run` builds the program alone (not the tests) and starts the
# calculator, `make test` builds and runs every test, also under AddressSanitizer and
# UndefinedBehaviorSanitizer, then fuzzes the case files for a minute; `make fuzz` fuzzes them
# for FUZZ_SECONDS in a clang build of its own; `make soak` runs the random-key soak test long in
# the sanitizer build; `make bench` runs the benchmarks and `make bench-build` only builds them; `make package`
# builds the Debian package; `make steam-grid` writes the steam tests' reference grid again, and
# `make sheet-screenshot` the README's screenshots of a calculation sheet, doc/calculation-sheet.png,
# and of a pumped line's section, doc/pump-sheet.png.
# The builds that check the code (test, soak, bench-build) treat warnings as errors; `make` and
# `make run` do not, so that a newer compiler's new warning does not stop a user's build. Each
# passes KALVOR_WERROR explicitly, as the build directory would keep the last value.
JOBS ?= $(shell nproc)
BUILD := build
SANITIZE_BUILD := build-sanitize
BENCH_BUILD := build-bench
FUZZ_BUILD := build-fuzz
# The fuzz run: so many seconds; inputs found are kept in the build's corpus, the committed seed
# corpus is only read, and an input that fails is written to FUZZ_BUILD as crash-*, timeout-* or
# leak-*. An input taking over a second fails.
FUZZ_SECONDS ?= 600
FUZZ_FLAGS := -timeout=1 -max_len=4096 -print_final_stats=1
# The long soak: so many random keys for each seed, in the sanitizer build.
SOAK_KEYS ?= 250000
SOAK_SEEDS ?= 1987 1 2 3

.PHONY: all configure run test package deps bench-deps package-deps bench bench-build soak fuzz fuzz-build steam-grid sheet-screenshot clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKALVOR_WERROR=OFF

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kalvor
	./$(BUILD)/kalvor

test: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKALVOR_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKALVOR_SANITIZE=ON -DKALVOR_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz FUZZ_SECONDS=60

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DKALVOR_FUZZ=ON -DKALVOR_TESTS=OFF -DKALVOR_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kalvor_fuzz

fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/kalvor_fuzz $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(FUZZ_BUILD)/ \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus

# The Debian package, build/kalvor_<version>_amd64.deb.
package: package-deps all
	cd $(BUILD) && cpack -G DEB

bench: bench-build
	@for b in $(BENCH_BUILD)/bench/kalvor_bench_*; do echo "== $$b"; $$b || exit 1; done

bench-build: bench-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALVOR_BENCH=ON -DKALVOR_TESTS=OFF \
	  -DKALVOR_WERROR=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)

soak: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKALVOR_SANITIZE=ON -DKALVOR_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@for seed in $(SOAK_SEEDS); do \
	  KALVOR_SOAK_SEED=$$seed KALVOR_SOAK_KEYS=$(SOAK_KEYS) \
	    ./$(SANITIZE_BUILD)/tests/kalvor_tests --gtest_filter='Soak.*' --gtest_brief=1 || exit 1; \
	done

# tests/data/steam_grid.csv from python3-iapws; run by hand, its output is committed.
steam-grid:
	@tools/ensure-deps.sh --steam-grid
	tools/make-steam-grid.py

# doc/calculation-sheet.png from a sheet the program writes; run by hand, its output is committed.
sheet-screenshot: configure
	cmake --build $(BUILD) -j $(JOBS) --target kalvor
	tools/sheet-screenshot.sh $(BUILD)/kalvor doc/calculation-sheet.png
	tools/pump-sheet-screenshot.sh $(BUILD)/kalvor doc/pump-sheet.png

deps:
	@tools/ensure-deps.sh

bench-deps:
	@tools/ensure-deps.sh --bench

package-deps:
	@tools/ensure-deps.sh --package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
