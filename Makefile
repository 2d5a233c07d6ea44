# The set-up commands of the README.
.PHONY: run test build r-package

run:
	scripts/install-deps.sh run
	scripts/run-example.sh

test:
	scripts/install-deps.sh
	scripts/test.sh

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $$(nproc)

# The source package of the R package korveld, build-r/korveld_VERSION.tar.gz.
r-package:
	scripts/install-deps.sh r
	r/build-package.sh
