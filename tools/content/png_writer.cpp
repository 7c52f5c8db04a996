/*
 * Saves an image through the engine's PNG codec and returns its error text, or a general message
 * if it gives none.
 */
#include "tools/content/png_writer.h"

#include "engine/storage/png_codec.h"

namespace tools {

std::string WritePngAtomically(const RgbaImage& image, const std::string& path) {
    std::string error;
    if (!tt::SavePng(path, image, &error)) return error.empty() ? "cannot write PNG '" + path + "'" : error;
    return {};
}

}  // namespace tools
