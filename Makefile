# The everyday commands. Each installs the packages that are missing and builds what it needs.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all run test bench fuzz tidy reference format clean packages configure

all: configure
	cmake --build --preset release --target orbis sample_server

run: all
	tools/run_sample.sh

test: configure
	cmake --build --preset release
	ctest --preset release -j $(JOBS)

bench: configure
	cmake --build --preset release --target benchmarks
	@status=0; for benchmark in $$(cat build/benchmarks/programs.txt); do $$benchmark || status=1; done; exit $$status

fuzz: packages
	cmake --preset fuzz
	cmake --build --preset fuzz
	tools/run_fuzzers.sh $(FUZZ_SECONDS)

tidy: packages
	tools/run_tidy.sh

reference: configure
	cmake --build --preset release --target script_reference
	build/bin/script_reference > docs/orbis.lua

format: packages
	tools/list_sources.sh | xargs clang-format -i

clean:
	rm -rf build sample/Streaming

packages:
	@tools/install_packages.sh

configure: packages
	cmake --preset release
