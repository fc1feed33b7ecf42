# Thin driver over the CMake presets; see README.md.
.PHONY: deps build play test sanitize fuzz package bench bench-window soak format clean icons textures sounds music screenshots \
        web web-test serve-web

deps:
	@scripts/install-deps

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

play: build
	@build/bin/baizora

test: build
	@ctest --preset dev

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize

# libFuzzer targets built with clang (build-fuzz/), each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/fuzz $(FUZZ_SECONDS)

# The Debian package build/baizora_VERSION_ARCH.deb, then the same checks CI runs on it.
package: build
	@rm -f build/baizora_*.deb
	@cd build && cpack >/dev/null
	@scripts/check-package build/baizora_*.deb

bench: build
	@build/bin/baizora-bench

# The game in a window at 1280x720 at each quality level, with the rasteriser on LP_NUM_THREADS=2.
BENCH_SECONDS ?= 20
bench-window: build
	@scripts/bench-window $(BENCH_SECONDS)

# Many more whole games than the tests play, over every core; every one must finish with no ball
# off the table. COUNT games of each kind.
COUNT ?= 200
soak: build
	@scripts/soak $(COUNT)

# The screenshots in docs/, re-made from the game in an offscreen window (about a minute and a half).
screenshots: build
	@scripts/make-screenshots

# The game as a web page in build-web/ (WebAssembly, WebGL 2), then played in headless Chromium.
web:
	@scripts/build-web

web-test: web
	@scripts/web-test

serve-web: web
	@scripts/serve-web

format:
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build build-sanitize build-fuzz build-web build-wasm

icons: build
	@build/bin/baizora-make-icons /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf content/textures/GUI

# Every other picture, drawn from code; build/ball-preview.png shows the ball maps wrapped on spheres.
textures: build
	@build/bin/baizora-make-textures /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf content/textures \
	  --preview build/ball-preview.png

# The sound effects and music are synthesised and rendered by scripts that need tools the game does not.
sounds:
	@scripts/install-asset-tools
	@scripts/make-sounds.py content/sounds

music:
	@scripts/install-asset-tools
	@scripts/make-music.py content/music
