/*
 * Converts region numbers between their three forms: a float colour, a 16-bit cell and four texel
 * bytes. One cell encoder serves both the whole byte array and the texture that is filled in
 * bands, so the two hold the same texels.
 */
#include "game/coloring/region_index.h"

#include <algorithm>

namespace game {

// Region 300 becomes red 44/256 and blue 1/256. Dividing by a power of two is exact in float, so
// decoding gives 44 + 256 = 300 with nothing lost to truncation.
tt::Color EncodeRegionIndex(int region) {
    return {static_cast<float>(region % 256) / 256.0f, 1.0f, static_cast<float>(region / 256) / 256.0f, 1.0f};
}

int DecodeRegionIndex(const tt::Color& color) {
    return static_cast<int>(color.r * 256.0f + color.b * 65536.0f);
}

std::optional<int> RegionIndexImage::RegionAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    const std::uint16_t cell = cells[static_cast<std::size_t>(y) * width + x];
    if (!IsClaimed(cell)) return std::nullopt;
    // Region 0 is stored as 0x8000, which is how it differs from an unclaimed cell.
    return cell & ~CLAIMED;
}

namespace {

constexpr int TEXTURE_BAND_ROWS = 64;

void EncodeCells(const std::uint16_t* cells, std::size_t count, std::uint8_t* texels) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t cell = cells[i];
        const std::uint8_t claimed = RegionIndexImage::IsClaimed(cell) ? 255 : 0;
        texels[i * 4 + 0] = static_cast<std::uint8_t>(cell & 0xFF);
        texels[i * 4 + 1] = claimed;
        // The mask drops the claimed bit from the high byte: cell 0x812C (region 300) gives red 44
        // and blue 1.
        texels[i * 4 + 2] = static_cast<std::uint8_t>((cell >> 8) & 0x7F);
        texels[i * 4 + 3] = claimed;
    }
}

}  // namespace

std::vector<std::uint8_t> RegionIndexTextureBytes(const RegionIndexImage& image) {
    std::vector<std::uint8_t> bytes(image.cells.size() * 4);
    EncodeCells(image.cells.data(), image.cells.size(), bytes.data());
    return bytes;
}

std::shared_ptr<tt::Texture2D> CreateRegionIndexTexture(const RegionIndexImage& image) {
    auto texture = tt::Texture2D::Create(image.width, image.height, tt::TextureFormat::RGBA8, tt::FilterMode::Point,
                                         tt::WrapMode::Clamp);
    const std::size_t width = static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> band(width * TEXTURE_BAND_ROWS * 4);
    for (int y = 0; y < image.height; y += TEXTURE_BAND_ROWS) {
        // The last band may be shorter: 130 rows go up as 64, 64 and 2, with only the front of the
        // buffer rewritten.
        const int rows = std::min(TEXTURE_BAND_ROWS, image.height - y);
        EncodeCells(image.cells.data() + y * width, width * rows, band.data());
        texture->SetRegionRGBA8({0, y, image.width, rows}, band);
    }
    texture->Apply();
    return texture;
}

}  // namespace game
