#include "tests/engine/render/render_fixtures.h"

namespace tt::testing {

std::unique_ptr<GlWindow> GlPixelTest::window_;
std::unique_ptr<GlRenderDevice> GlPixelTest::device_;

// One context for the whole process: creating one per suite is slow on llvmpipe.
void GlPixelTest::SetUpTestSuite() {
    if (device_) return;
    std::string error;
    window_ = GlWindow::Create({.width = 64, .height = 64, .headless = true}, error);
    ASSERT_TRUE(window_) << error;
    device_ = std::make_unique<GlRenderDevice>();
}

void GlPixelTest::SetUp() {
    ASSERT_TRUE(device_);
    Graphics::SetDevice(device_.get());
    Screen::SetSize(64, 64);
}

}  // namespace tt::testing
