#include "game/coloring/region_index.h"

namespace game {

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
    return cell & ~CLAIMED;
}

std::vector<std::uint8_t> RegionIndexTextureBytes(const RegionIndexImage& image) {
    std::vector<std::uint8_t> bytes(image.cells.size() * 4);
    for (std::size_t i = 0; i < image.cells.size(); ++i) {
        const std::uint16_t cell = image.cells[i];
        const std::uint8_t claimed = RegionIndexImage::IsClaimed(cell) ? 255 : 0;
        bytes[i * 4 + 0] = static_cast<std::uint8_t>(cell & 0xFF);
        bytes[i * 4 + 1] = claimed;
        bytes[i * 4 + 2] = static_cast<std::uint8_t>((cell >> 8) & 0x7F);
        bytes[i * 4 + 3] = claimed;
    }
    return bytes;
}

}  // namespace game
