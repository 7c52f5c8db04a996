/*
 * Tests the PNG codec on its own output, on files built directly with libpng, and on broken input.
 * Encode and EncodeRgba let libpng write into a byte vector through Append, which gives the
 * decoder colour types, bit depths and interlacing to convert to RGBA. The later tests feed it
 * truncated, oversized and randomly damaged files, where a refusal must come back as an empty
 * result with a message. The last one goes through a real file.
 */
#include "engine/storage/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <random>

#include "tests/support/oversized_png.h"
#include "tests/support/scratch_folder.h"

namespace {

// Writes PNG variants our encoder never produces (palette, grey, 16-bit) to check the decoder.
struct RawPng {
    int colorType;
    int bitDepth;
    // Packed as in the file: at 1 bit several pixels share a byte, and 16-bit samples have their
    // high byte first.
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_color> palette;
    // May be shorter than the palette; colours without an entry are opaque. With {0} and two
    // colours, only the first is transparent.
    std::vector<png_byte> paletteAlpha;
};

// libpng calls this repeatedly with pieces of the file. The io pointer is the vector given to
// png_set_write_fn, which must outlive the writing.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The height is the number of rows, but the width must be passed in, since the bytes of a row do
// not tell how many pixels it has. Header, palette and transparency are set before png_write_info,
// which writes them ahead of the pixels.
std::vector<std::uint8_t> Encode(const RawPng& raw, int width) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(raw.rows.size()), raw.bitDepth, raw.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.paletteAlpha.empty()) {
        png_set_tRNS(png, info, raw.paletteAlpha.data(), static_cast<int>(raw.paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    for (const auto& row : raw.rows) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Four bytes per pixel, rows in stored order: in an image 5 wide, pixel (2, 1) starts at (1 * 5 +
// 2) * 4 = 28.
std::vector<std::uint8_t> Pixel(const tt::Image& image, int x, int y) {
    const auto* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

using Px = std::vector<std::uint8_t>;

// The first pixel is fully transparent but has a colour. Premultiplying by alpha anywhere on the
// way would turn 10, 20, 30 into zeros.
TEST(PngCodec, RoundTripKeepsColourUnderZeroAlphaExactly) {
    tt::Image image{2, 1, {10, 20, 30, 0, 255, 128, 1, 77}};
    const auto bytes = tt::EncodePng(image);
    ASSERT_TRUE(bytes);
    const auto decoded = tt::DecodePng(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->height, 1);
    EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(PngCodec, ConvertsOtherPixelFormatsToRgba) {
    struct Case {
        const char* name;
        RawPng raw;
        int width;
        Px firstPixel;
        Px secondPixel;
    };
    // In the 1-bit case the leftmost pixel is the highest bit, so 0b01000000 is black, then white.
    // 16-bit samples come down to 8 bits: 0x8000 gives 128 and 0x1200 gives 0x12.
    const Case cases[] = {
        {"palette with transparency",
         {PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}}, {{200, 100, 50}, {1, 2, 3}}, {0}},
         2, Px{200, 100, 50, 0}, Px{1, 2, 3, 255}},
        {"grey 8-bit", {PNG_COLOR_TYPE_GRAY, 8, {{0, 200}}, {}, {}}, 2, Px{0, 0, 0, 255}, Px{200, 200, 200, 255}},
        {"grey 1-bit", {PNG_COLOR_TYPE_GRAY, 1, {{0b01000000}}, {}, {}}, 2, Px{0, 0, 0, 255}, Px{255, 255, 255, 255}},
        {"grey with alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{90, 0, 90, 255}}, {}, {}}, 2, Px{90, 90, 90, 0}, Px{90, 90, 90, 255}},
        {"rgb 16-bit",
         {PNG_COLOR_TYPE_RGB, 16, {{0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00, 0, 0, 0, 0, 0, 0}}, {}, {}},
         2, Px{255, 0, 128, 255}, Px{0, 0, 0, 255}},
        {"rgba 16-bit keeps zero alpha",
         {PNG_COLOR_TYPE_RGB_ALPHA, 16,
          {{0x12, 0x00, 0x34, 0x00, 0x56, 0x00, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, {}, {}},
         2, Px{0x12, 0x34, 0x56, 0}, Px{255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = tt::DecodePng(Encode(c.raw, c.width));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Pixel(*decoded, 0, 0), c.firstPixel);
        EXPECT_EQ(Pixel(*decoded, 1, 0), c.secondPixel);
    }
}

// An RGBA file written row by row, interlaced (Adam7) or not.
std::vector<std::uint8_t> EncodeRgba(const tt::Image& image, bool interlaced) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Adam7 goes over the picture in several passes, so png_write_image needs pointers to all rows
    // at once.
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height; ++y) rows.push_back(const_cast<png_bytep>(&image.rgba[std::size_t(y) * image.width * 4]));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngCodec, BottomRowFirstIsTheDecodeTurnedOver) {
    tt::Image image{5, 9, {}};
    // A row is 5 * 4 = 20 bytes, so i / 20 adds the row number: row 0 starts with 0, row 1 with
    // 141. Rows that differ make a wrong order visible.
    for (int i = 0; i < 5 * 9 * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 7 + i / 20));
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "not interlaced");
        const auto bytes = EncodeRgba(image, interlaced);
        const auto topFirst = tt::DecodePng(bytes);
        const auto bottomFirst = tt::DecodePngBottomRowFirst(bytes);
        ASSERT_TRUE(topFirst && bottomFirst);
        EXPECT_EQ(topFirst->rgba, image.rgba);
        ASSERT_EQ(bottomFirst->width, 5);
        ASSERT_EQ(bottomFirst->height, 9);
        for (int y = 0; y < 9; ++y) {
            // With 9 rows, row y must equal source row 8 - y, and row 4 stays in the middle.
            for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixel(*bottomFirst, x, y), Pixel(image, x, 8 - y)) << x << ", " << y;
        }
    }
    std::string error;
    EXPECT_FALSE(tt::DecodePngBottomRowFirst(std::vector<std::uint8_t>(40, 7), &error));
    EXPECT_FALSE(error.empty());
}

TEST(PngCodec, BrokenInputIsAnErrorNotACrash) {
    const auto good = *tt::EncodePng(tt::Image{4, 4, std::vector<std::uint8_t>(64, 200)});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The signature is 8 bytes, so a cut at 20 falls inside the header chunk. The end chunk is 12
    // bytes, so dropping 20 also cuts into the chunk before it.
    const Case cases[] = {
        {"empty", {}},
        {"not a PNG", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"signature only", {good.begin(), good.begin() + 8}},
        {"truncated in the header", {good.begin(), good.begin() + 20}},
        {"truncated in the pixels", {good.begin(), good.end() - 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a message left by an earlier one cannot pass the check.
        std::string error;
        EXPECT_FALSE(tt::DecodePng(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Both the pixel count and the side are limited. 16384 x 1024 equals 4096 x 4096 = 16777216 pixels
// and is accepted; 8192 x 2049 is just above that, and 16385 x 1 is refused for its width alone.
TEST(PngCodec, PicturesAboveTheMaximumAreRefusedFromTheirHeader) {
    struct Case {
        std::uint32_t width, height;
        bool tooLarge;
    };
    // 16384 x 16384 from a file of a few bytes used to take gigabytes and seconds before failing.
    const Case cases[] = {{16384, 16384, true},
                          {8192, 2049, true},
                          {16385, 1, true},
                          {4096, 4096, false},
                          {16384, 1024, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::string error;
        EXPECT_FALSE(tt::DecodePng(tt_test::PngClaimingSize(c.width, c.height),
                                   &error));  // the pixels are missing anyway
        // Every case fails to decode, so the message alone tells a refusal for size from one for
        // missing pixels.
        EXPECT_EQ(error.find("larger than the maximum") != std::string::npos, c.tooLarge) << error;
    }
}

// Found by fuzzing: a text chunk of a 300-byte file claiming 1.7 GB made libpng take that much memory
// before it found the file too short.
TEST(PngCodec, AChunkLongerThanTheFileIsRefusedBeforeDecoding) {
    auto bytes = *tt::EncodePng(tt::Image{4, 4, std::vector<std::uint8_t>(64, 200)});
    // A chunk starts with its length, high byte first: 0x65000025 is about 1.69 billion bytes, of
    // which two follow the type.
    const std::uint8_t text[] = {0x65, 0x00, 0x00, 0x25, 't', 'E', 'X', 't', 'a', 'b'};
    // 33 is the 8-byte signature plus the header chunk: 4 length, 4 type, 13 data and 4 checksum
    // bytes.
    bytes.insert(bytes.begin() + 33, std::begin(text), std::end(text));  // after the header chunk
    std::string error;
    EXPECT_FALSE(tt::DecodePng(bytes, &error));
    EXPECT_NE(error.find("more than the file holds"), std::string::npos) << error;
}

TEST(PngCodec, RandomlyDamagedFilesNeverCrashTheDecoder) {
    tt::Image image{16, 16, {}};
    for (int i = 0; i < 16 * 16 * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 37));
    const auto good = *tt::EncodePng(image);
    // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        auto damaged = good;
        const int flips = 1 + round % 8;
        // The mask is 1 to 255, never 0, so each flip really changes its byte. Rounds cycle
        // through 1 to 8 flips.
        for (int f = 0; f < flips; ++f) damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        std::string error;
        const auto decoded = tt::DecodePng(damaged, &error);
        // Some damage may still decode; the pixel buffer must then fit the size reported.
        if (decoded) {
            EXPECT_EQ(decoded->rgba.size(), std::size_t(decoded->width) * decoded->height * 4);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(PngCodec, RefusesToEncodeMismatchedPixelData) {
    std::string error;
    // 2 x 2 pixels need 16 bytes, one more than given.
    EXPECT_FALSE(tt::EncodePng(tt::Image{2, 2, std::vector<std::uint8_t>(15)}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(PngCodec, SaveAndLoadThroughAFile) {
    const tt_test::ScratchFolder dir("found_png_codec_test");
    const auto file = dir / "picture.png";
    // With the folder gone, SavePng has to create it before it can write.
    std::filesystem::remove_all(file.parent_path());
    const tt::Image image{1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    ASSERT_TRUE(tt::SavePng(file, image));
    const auto loaded = tt::LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, image.rgba);
    std::string error;
    EXPECT_FALSE(tt::LoadPng(file.parent_path() / "missing.png", &error));
    // The message must name the file that could not be loaded.
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

}  // namespace
