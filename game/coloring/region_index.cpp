/*
 * Converts region numbers between three forms: a colour, a 16-bit cell with a claimed flag, and
 * the two bytes of a texel. Image and texture lookups share one decoding rule.
 */
#include "game/coloring/region_index.h"

#include <bit>
#include <cstring>

namespace game {

// Region 300 gives red 44/256 and blue 1/256; decoding adds 44 and 256. Dividing by a power of two
// is exact in floats, so the truncation there loses nothing.
tt::Color EncodeRegionIndex(int region) {
    return {static_cast<float>(region % 256) / 256.0f, 1.0f, static_cast<float>(region / 256) / 256.0f, 1.0f};
}

int DecodeRegionIndex(const tt::Color& color) {
    return static_cast<int>(color.r * 256.0f + color.b * 65536.0f);
}

std::optional<int> RegionIndexImage::RegionAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    const std::uint16_t cell = cells[static_cast<std::size_t>(y) * width + x];
    // The flag tells region 0 from a cell that has no region.
    if (!IsClaimed(cell)) return std::nullopt;
    return cell & ~CLAIMED;
}

// The texels are the cells' bytes as they lie in memory: low byte first.
static_assert(std::endian::native == std::endian::little);

std::vector<std::uint8_t> RegionIndexTextureBytes(const RegionIndexImage& image) {
    std::vector<std::uint8_t> bytes(image.cells.size() * sizeof(std::uint16_t));
    std::memcpy(bytes.data(), image.cells.data(), bytes.size());
    return bytes;
}

std::shared_ptr<tt::Texture2D> CreateRegionIndexTexture(const RegionIndexImage& image) {
    // Point filtering matters: blending neighbouring texels would produce numbers of unrelated
    // regions.
    return tt::Texture2D::FromBytes(image.width, image.height, tt::TextureFormat::RG8, RegionIndexTextureBytes(image),
                                    tt::FilterMode::Point, tt::WrapMode::Clamp);
}

std::optional<int> RegionAtTexel(const tt::Texture2D& texture, int x, int y) {
    const std::vector<std::uint8_t>& bytes = texture.bytes();
    if (texture.format() != tt::TextureFormat::RG8 || x < 0 || y < 0 || x >= texture.width() ||
        y >= texture.height() || bytes.empty()) {
        return std::nullopt;
    }
    std::uint16_t cell;
    std::memcpy(&cell, bytes.data() + (static_cast<std::size_t>(y) * texture.width() + x) * sizeof cell, sizeof cell);
    // Wrapped as a 1 x 1 image so that RegionAt tests and strips the flag.
    return RegionIndexImage{1, 1, {cell}}.RegionAt(0, 0);
}

}  // namespace game
