# make test  - install missing Debian packages, build and run every test (normal and sanitizer builds)
# make screenshot - regenerate docs/screenshot.png, the README's picture of play
# make play  - install missing Debian packages, build and start the game in a window
# make bench - install missing Debian packages, build the default preset and run the benchmarks

PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libcairo2-dev \
            fonts-dejavu-core xvfb xauth python3

.PHONY: deps build test test-default test-asan play screenshot bench clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  sudo=""; [ "$$(id -u)" -eq 0 ] || sudo=sudo; \
	  echo "Installing:$$missing"; \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default

test-default: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test: test-default test-asan

play: build
	./build/default/bin/Voidmere

bench: build
	./build/default/bin/VoidmereBenchmarks

clean:
	rm -rf build

# Regenerates the README's screenshot of play from its input script.
screenshot: build
	./build/default/bin/Voidmere --headless --frames 330 --seed 7 --input docs/screenshot-inputs.txt \
	  --screenshot 330:docs/screenshot.png --saved-dir $$(mktemp -d)
