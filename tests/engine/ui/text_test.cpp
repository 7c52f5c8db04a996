#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/text_rasterizer.h"

namespace tt {
namespace {

// Every code point is 10 units wide.
int FixedWidth(std::string_view s) {
    return 10 * Utf8Length(s);
}

TEST(BreakLines, WrapsAtSpacesAndSplitsLongWords) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // A width of 0 turns wrapping off. The limit is inclusive: "one two" measures 7 * 10 = 70 and
    // stays whole at 70. The space at a break is dropped, and empty text still yields one empty
    // line.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"a\nb c", 30, {"a", "b c"}},
        {"abcdef", 30, {"abc", "def"}},
        {"ab cdefgh", 30, {"ab", "cde", "fgh"}},
        {"don\xE2\x80\x99t stop", 50, {"don\xE2\x80\x99t", "stop"}},  // U+2019 counts as one character
        {"", 30, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakLines(c.text, c.width, FixedWidth), c.lines) << c.text << " @" << c.width;
    }
}

TEST(Utf8, PrefixNeverCutsACharacter) {
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    const std::string s =
        "a\xE2\x80\x93"
        "b";  // a–b
    // Five bytes, but the dash takes three of them, leaving three characters.
    EXPECT_EQ(Utf8Length(s), 3);
    EXPECT_EQ(Utf8Prefix(s, 2), "a\xE2\x80\x93");
    EXPECT_EQ(Utf8Prefix(s, 9), s);
}

int CoveredPixels(const TextBitmap& bitmap) {
    int covered = 0;
    // Alpha is the fourth byte of each RGBA pixel, so the scan starts at 3; each comparison adds 0
    // or 1.
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) covered += bitmap.rgba[i] > 128;
    return covered;
}

TEST(RasterizeText, DrawsTypographicPunctuation) {
    TextRequest request;
    request.text = "\xE2\x80\x99\xE2\x80\x93";  // ’–
    request.pixelSize = 48;
    const TextBitmap bitmap = RasterizeText(request);
    ASSERT_FALSE(bitmap.empty());
    EXPECT_GT(CoveredPixels(bitmap), 20) << "glyphs missing from the font";
}

TEST(RasterizeText, WrapsWithinTheBoxAndBestFitShrinks) {
    TextRequest request;
    request.text = "Colour every area";
    request.pixelSize = 40;
    const TextBitmap single = RasterizeText(request);

    request.boxWidth = single.width / 2;
    const TextBitmap wrapped = RasterizeText(request);
    EXPECT_LE(wrapped.width, request.boxWidth);
    EXPECT_GT(wrapped.height, single.height);

    // With wrapping off, the same text has half its former width to fit on one line, so only a
    // smaller pixel size can satisfy the box.
    request.wrap = false;
    request.bestFit = true;
    request.boxHeight = single.height;
    const TextBitmap fitted = RasterizeText(request);
    EXPECT_LT(fitted.pixelSize, 40);
    EXPECT_LE(fitted.width, request.boxWidth);
}

TEST(RasterizeText, EmptyTextGivesAnEmptyBitmap) {
    EXPECT_TRUE(RasterizeText(TextRequest{}).empty());
}

}  // namespace
}  // namespace tt
