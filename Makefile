# Thin driver over the CMake presets; see README.md.
.PHONY: deps build play test sanitize bench format clean icons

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

bench: build
	@build/bin/baizora-bench

format:
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build build-sanitize

icons: build
	@build/bin/baizora-make-icons /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf content/textures/GUI
