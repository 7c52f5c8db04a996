/*
 * Turns a fill's colour into hexadecimal text for the save and back into a colour. FilledColor
 * stores the text under the element number and GetColor parses it again, so a colour comes back
 * rounded to steps of 1/255.
 */
#include "game/coloring/flow/saved_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

int Channel255(float value) {
    // Clamping first keeps a channel to two digits: 1.2 gives 255, where 306 would need three.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ColorToHex(const tt::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel255(color.r), Channel255(color.g),
                       Channel255(color.b), Channel255(color.a));
}

std::optional<tt::Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    tt::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t c = 0; c < channels; ++c) {
        int value;
        if (shortForm) {
            const int digit = HexDigit(text[c]);
            if (digit < 0) return std::nullopt;
            // One digit counts twice, as in HTML: F gives 255 and 8 gives 136, the same as 88.
            value = digit * 17;
        } else {
            const int high = HexDigit(text[2 * c]), low = HexDigit(text[2 * c + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            value = high * 16 + low;
        }
        color[static_cast<int>(c)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

tt::Color ZaverUdodedData::GetColor() const {
    return ParseHtmlColor("#" + colorHex).value_or(tt::colors::BLACK);
}

void LevelSavedData::FilledColor(int indexElement, const tt::Color& zaverUdod) {
    // Filling an element again replaces its colour but keeps its place in the order.
    zaverUdodedDatas.Set(indexElement, ZaverUdodedData{indexElement, ColorToHex(zaverUdod)});
}

}  // namespace game
