#include "engine/storage/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/storage/files.h"

namespace tt {
namespace {

// `offset` stays at or below bytes.size(), which keeps the subtraction in ReadFromCursor from
// wrapping.
struct ReadCursor {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// Still empty after a failure, it tells the callers that libpng stopped before reporting an error.
struct ErrorSink {
    char message[256] = "";
};

// libpng does not allow its error handler to return: this one copies the message, cut to 255
// characters, and jumps.
void OnPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof(sink->message), "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromCursor(png_structp png, png_bytep out, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    if (cursor->bytes.size() - cursor->offset < length) png_error(png, "truncated PNG data");
    std::memcpy(out, cursor->bytes.data() + cursor->offset, length);
    cursor->offset += length;
}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The bytes are in the vector already, but without a function here libpng's default would treat
// the vector as a FILE.
void FlushNothing(png_structp) {}

void SetError(std::string* error, const char* message) {
    if (error) *error = message;
}

constexpr png_alloc_size_t MAX_PNG_CHUNK_BYTES = 8 << 20;

// PNG stores the highest byte first: 00 00 01 00 reads as 256. Widening before the shift keeps a
// first byte of 0x80 or more out of a sign bit.
std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

// Checked before libpng sees the file, so that it never takes memory on a claim: the size the
// header chunk (always the first) gives, and every chunk's length, which must fit in the file (libpng
// allocates a chunk's whole length before reading it).
bool WithinMaximum(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return true;  // libpng refuses it
    const std::uint32_t width = BigEndian32(bytes.data() + 16), height = BigEndian32(bytes.data() + 20);
    // The 64-bit product cannot overflow. 16384 x 1024 is exactly the allowed area and passes,
    // 16384 x 1025 exceeds it, and 20000 x 1 fails on its side alone.
    if (width > MAX_PNG_SIDE || height > MAX_PNG_SIDE || std::uint64_t{width} * height > MAX_PNG_PIXELS) {
        if (error) {
            *error = "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels is larger than the maximum of 4096 x 4096";
        }
        return false;
    }
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint64_t length = BigEndian32(bytes.data() + at);
        // The loop condition keeps this subtraction from wrapping. In a 100-byte file, a chunk at
        // 33 may claim up to 59 bytes.
        if (length > bytes.size() - at - 8) {
            if (error) *error = "damaged PNG: a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
            return false;
        }
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) break;
        // The header chunk's 13 data bytes move `at` from 8 to 33. A file cut inside a CRC just
        // ends the loop and is left to libpng.
        at += 12 + length;  // length, type, data, CRC
    }
    return true;
}

// Reads into `image`; returns false with `sink.message` set on failure. Kept free of C++ objects
// with destructors between setjmp and the libpng calls, so a longjmp skips nothing.
bool DecodeInto(ReadCursor& cursor, Image& image, std::vector<png_bytep>& rows, bool bottomRowFirst,
                ErrorSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &cursor, ReadFromCursor);
    png_set_user_limits(png, MAX_PNG_SIDE, MAX_PNG_SIDE);
    // Metadata is never used: skipped unread, a compressed text or profile cannot inflate to gigabytes.
    static const png_byte IGNORED[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, IGNORED, 6);
    png_set_chunk_malloc_max(png, MAX_PNG_CHUNK_BYTES);
    png_read_info(png, info);

    const png_byte colorType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // no effect when the file already has alpha
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected row layout");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(std::size_t{width} * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = image.rgba.data() + std::size_t{bottomRowFirst ? height - 1 - y : y} * width * 4;
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool EncodeInto(const Image& image, std::vector<std::uint8_t>& out, std::vector<png_bytep>& rows,
                ErrorSink& sink, PngCompression compression) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToVector, FlushNothing);
    if (compression == PngCompression::Fast) {
        // About four times faster than the default for under a fifth more bytes on flat pictures.
        png_set_compression_level(png, 1);
        png_set_filter(png, 0, PNG_FILTER_SUB);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::optional<Image> Decode(std::span<const std::uint8_t> bytes, bool bottomRowFirst, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        SetError(error, "not a PNG file");
        return std::nullopt;
    }
    if (!WithinMaximum(bytes, error)) return std::nullopt;
    ReadCursor cursor{bytes};
    Image image;
    std::vector<png_bytep> rows;
    ErrorSink sink;
    if (!DecodeInto(cursor, image, rows, bottomRowFirst, sink)) {
        SetError(error, sink.message[0] ? sink.message : "PNG decoder could not start");
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    return Decode(bytes, /*bottomRowFirst=*/false, error);
}

std::optional<Image> DecodePngBottomRowFirst(std::span<const std::uint8_t> bytes, std::string* error) {
    return Decode(bytes, /*bottomRowFirst=*/true, error);
}

std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error) {
    const auto bytes = ReadFileBytes(file, error);
    if (!bytes) return std::nullopt;
    std::string decodeError;
    auto image = DecodePng(*bytes, &decodeError);
    // DecodePng knows no file name, so the path is added here; ReadFileBytes puts it in its own
    // messages.
    if (!image) SetError(error, (file.string() + ": " + decodeError).c_str());
    return image;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image, std::string* error,
                                                   PngCompression compression) {
    // Signs are checked before the casts, which would turn a negative side into a huge size. A 2 x
    // 3 image must hold 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        SetError(error, "image size does not match its pixel data");
        return std::nullopt;
    }
    std::vector<png_bytep> rows(image.height);
    auto* pixels = const_cast<std::uint8_t*>(image.rgba.data());  // libpng's row type is not const
    for (int y = 0; y < image.height; ++y) rows[y] = pixels + std::size_t(y) * image.width * 4;
    std::vector<std::uint8_t> out;
    ErrorSink sink;
    if (!EncodeInto(image, out, rows, sink, compression)) {
        SetError(error, sink.message[0] ? sink.message : "PNG encoder could not start");
        return std::nullopt;
    }
    return out;
}

bool SavePng(const std::filesystem::path& file, const Image& image, std::string* error,
             PngCompression compression) {
    const auto bytes = EncodePng(image, error, compression);
    // A failed encode has already filled `error` and leaves `file` untouched.
    return bytes && WriteFileAtomic(file, *bytes, error);
}

}  // namespace tt
