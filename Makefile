BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build run test package bench clean

deps:
	@./tools/install-deps.sh

configure:
	@$(CMAKE_CONFIGURE) > /dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zuzedad
	./$(BUILD_DIR)/zuzedad

test: deps build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

package: deps build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -l $(BUILD_DIR)/*.deb

bench: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zuzedad_bench zuzedad_ui_bench
	./$(BUILD_DIR)/zuzedad_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./$(BUILD_DIR)/zuzedad_ui_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	rm -rf $(BUILD_DIR)
