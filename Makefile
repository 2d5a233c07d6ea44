# The two set-up commands of the README, the installation of the programs
# for use (README "Install") and the R package's source package.
.PHONY: run test build release install package r-package

PREFIX ?= /usr/local

run:
	scripts/install-deps.sh run
	scripts/run-example.sh

test:
	scripts/install-deps.sh
	scripts/test.sh

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $$(nproc)

# The four programs and their manual pages, without tests (CMake preset
# "release", in build-release/).
release:
	cmake --preset release
	cmake --build build-release -j $$(nproc)

install:
	scripts/install-deps.sh install
	$(MAKE) release
	cmake --install build-release --prefix "$(PREFIX)"

package:
	scripts/install-deps.sh package
	$(MAKE) release
	cd build-release && cpack -G DEB

# The source package of the R package korveld, build-r/korveld_VERSION.tar.gz.
r-package:
	scripts/install-deps.sh r
	r/build-package.sh
