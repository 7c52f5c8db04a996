// Drawing level templates are content files anyone can replace. Reading one must refuse or succeed
// without crashing, and whatever it accepts must stay within the template bounds when built: its
// splines nested no deeper than allowed and their samples within a small multiple of the budget.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/drawing/level_template.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

struct Totals {
    std::size_t splines = 0;
    std::size_t samples = 0;
};

void Walk(const game::SplineData& spline, const game::Transform2D& parent, int depth, Totals& totals) {
    FUZZ_CHECK(depth <= game::MAX_SPLINE_DEPTH);
    ++totals.splines;
    const game::Spline built = spline.Build(parent);
    totals.samples += built.Samples().size();
    for (const auto& child : spline.children)
        Walk(child, parent.Compose(spline.transform), depth + 1, totals);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto level =
        game::ParseLevelTemplate(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!level) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    Totals totals;
    for (const auto* list : {&level->outlineSplines, &level->colorSplines, &level->decorOutlineSplines}) {
        for (const auto& spline : *list) Walk(spline, {}, 1, totals);
    }
    FUZZ_CHECK(totals.splines <= game::MAX_TEMPLATE_SPLINES);
    FUZZ_CHECK(totals.samples <= 4 * game::MAX_TEMPLATE_SAMPLES);
    return 0;
}
