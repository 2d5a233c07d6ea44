# The two set-up commands of the README.
.PHONY: run test build

run:
	scripts/install-deps.sh run
	scripts/run-example.sh

test:
	scripts/install-deps.sh
	scripts/test.sh

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $$(nproc)
