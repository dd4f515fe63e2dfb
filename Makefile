# Each target installs the Debian packages that it lacks, so any of them can be the first command.

INSTALL := scripts/install-packages g++ cmake ninja-build libboost-dev
TEST_PACKAGES := libgtest-dev libgmock-dev
FOLDERS := platform runtime values sequences factory bindings tools examples bench tests
SOURCES = $(shell find $(FOLDERS) -name '*.cpp' -o -name '*.h')
JOBS := $(shell nproc)

.PHONY: demo build test sanitize bench format check-format tidy clean

demo: build
	build/release/demo

build:
	@$(INSTALL)
	cmake --preset release --log-level=WARNING
	cmake --build build/release

test: PRESET := debug
sanitize: PRESET := sanitize
test sanitize:
	@$(INSTALL) $(TEST_PACKAGES)
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build build/$(PRESET)
	ctest --test-dir build/$(PRESET) --parallel $(JOBS) --output-on-failure --no-tests=error

bench:
	@$(INSTALL) libbenchmark-dev valgrind
	cmake --preset release --log-level=WARNING -DKVUML_BENCH=ON
	cmake --build build/release
	build/release/benchmarks build/bench.json

format:
	@$(INSTALL) clang-format
	@clang-format -i $(SOURCES)

check-format:
	@$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	@$(INSTALL) $(TEST_PACKAGES) libbenchmark-dev clang-tidy
	cmake --preset debug --log-level=WARNING -B build/tidy -DKVUML_BENCH=ON
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 4 clang-tidy -p build/tidy --quiet

clean:
	rm -rf build
