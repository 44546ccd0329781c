# The two commands: `make run` and `make test`. Both install what is missing first.
# `make fuzz` (not part of `make test`) runs the libFuzzer targets, FUZZ_SECONDS each.
# `make balance` (not part of `make test`) plays the campaign for SEEDS seeds, one game per core.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
ARGS ?=
SEEDS ?= 16

.PHONY: run test bench fuzz balance build deps clean

deps:
	@bash scripts/deps.sh

build: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPETRI_BENCH=ON > /dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target petri-express

run: build
	@bash scripts/run.sh $(RELEASE_DIR)/app/petri-express $(ARGS)

test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
		-DPETRI_SANITIZE=ON -DPETRI_TESTS=ON > /dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@# intercept_tls_get_addr=0: the sanitizer misreads this glibc's dynamic TLS of the GL driver's
	@# threads and crashes in its leak check, depending on the heap's layout.
	@cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target petri-bench
	@$(RELEASE_DIR)/bench/petri-bench

fuzz:
	@JOBS=$(JOBS) bash scripts/fuzz.sh

# Debian's python, the one Debian's matplotlib installs into.
balance: build
	@bash scripts/deps.sh balance
	@/usr/bin/python3 scripts/balance.py $(RELEASE_DIR)/app/petri-express build/balance --seeds $(SEEDS) --jobs $(JOBS)

clean:
	rm -rf build
