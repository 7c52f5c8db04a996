#include "tools/content/png_writer.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace tools {
namespace {

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool EncodePng(const RgbaImage& image, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string WritePngAtomically(const RgbaImage& image, const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return "cannot create folder '" + target.parent_path().string() + "': " + ec.message();
    }
    const fs::path temporary = target.string() + ".tmp" + std::to_string(::getpid());
    {
        std::unique_ptr<std::FILE, FileClose> file(std::fopen(temporary.c_str(), "wb"));
        if (!file) return "cannot write '" + temporary.string() + "'";
        const bool encoded = EncodePng(image, file.get());
        const bool flushed = std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
        if (!encoded || !flushed) {
            file.reset();
            fs::remove(temporary, ec);
            return "cannot encode PNG '" + path + "'";
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "cannot rename onto '" + path + "': " + ec.message();
    }
    return {};
}

}  // namespace tools
