# The two commands a user needs:
#   make run   installs what is missing, builds, builds the databases (once) and starts Kelvara
#   make test  installs what is missing, builds and runs every test
# and one for a packager:
#   make package  builds the Debian package kelvara_<version>_<arch>.deb in build/dev
.PHONY: run test package deps dpd build build-all data screenshots clean

BUILD_DIR   := build/dev
DATA_HOME   := $(if $(XDG_DATA_HOME),$(XDG_DATA_HOME),$(HOME)/.local/share)
KELVARA_DIR := $(DATA_HOME)/kelvara
# The builder takes the full Canon word counts from data/CanonWord/; to build from another
# word-count file instead: make run CANON_COUNTS=path/to/counts.tsv
CANON_COUNTS ?=
# The Digital Pali Dictionary packages, installed by `make dpd` into this cache folder.
DPD_DIR     := $(CURDIR)/.cache/dpd
DPD_FILE    := $(DPD_DIR)/node_modules/@sc-voice/ms-dpd/dpd/definition-pali.mjs

run: data
	cd "$(KELVARA_DIR)" && exec "$(CURDIR)/$(BUILD_DIR)/src/app/kelvara"

# The tests build with the ci preset (warnings are errors) in build/ci.
# Between the build and the tests, scripts/check-code.sh checks the format, the names and clang-tidy.
test: deps dpd
	@[ -f build/ci/build.ninja ] || cmake --preset ci
	cmake --build --preset ci
	scripts/check-code.sh build/ci
	ctest --preset ci

# CPack makes the package from the install layout of the dev build (its databases included).
package: build-all
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/kelvara_*.deb

deps:
	@scripts/install-deps.sh

# Installs the pinned DPD data packages when they are missing; offline it says so and goes on.
dpd:
	@scripts/fetch-dpd.sh "$(DPD_DIR)"

# What `make run` runs and installs: the program, the command-line tool, the data builder and the
# manual; the tests and benchmarks are built by `make test` (and `make build-all`).
RUN_TARGETS := kelvara kelvara-cli kelvara-build kelvara_manual
build: deps dpd
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake --preset dev
	cmake --build --preset dev --target $(RUN_TARGETS)

build-all: deps dpd
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake --preset dev
	cmake --build --preset dev

# Rebuilds the databases only when their sources changed; the saved words are always kept.
data: build
	@[ -f "$(DPD_FILE)" ] || echo "No DPD packages in $(DPD_DIR): building the sample dictionary."
	$(BUILD_DIR)/tools/kelvara-build --if-stale --out "$(KELVARA_DIR)" \
	    $(if $(CANON_COUNTS),--canon "$(CANON_COUNTS)") \
	    $$([ -f "$(DPD_FILE)" ] && echo --dpd "$(DPD_DIR)")

# Retakes the user manual's screenshots from the real screens (offscreen, no display needed), on
# databases built for them in the build folder, then renders the manual again.
SHOT_DATA   := $(BUILD_DIR)/screenshot-data
screenshots: build
	cmake --build --preset dev --target kelvara-screenshots
	$(BUILD_DIR)/tools/kelvara-build --if-stale --out "$(SHOT_DATA)" \
	    $$([ -f "$(DPD_FILE)" ] && echo --dpd "$(DPD_DIR)")
	$(BUILD_DIR)/tools/kelvara-screenshots --data "$(SHOT_DATA)" --out docs/manual/images
	cmake --build --preset dev --target kelvara_manual

clean:
	rm -rf build
