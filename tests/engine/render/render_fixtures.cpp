#include "tests/engine/render/render_fixtures.h"

namespace tt::testing {

std::unique_ptr<GlSession> GlPixelTest::gl_;

// One context for the whole process: creating one per suite is slow on llvmpipe.
void GlPixelTest::SetUpTestSuite() {
    if (gl_) return;
    std::string error;
    gl_ = GlSession::Offscreen({64, 64}, error);
    ASSERT_TRUE(gl_) << error;
}

void GlPixelTest::SetUp() {
    ASSERT_TRUE(gl_);
    gl_->Install();
    Screen::SetSize(64, 64);
}

}  // namespace tt::testing
