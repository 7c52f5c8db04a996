/*
 * Parses hexadecimal colour strings, two digits per channel, into floats.
 */
#include "engine/render/color.h"

#include <cctype>
#include <cstring>

namespace tt {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because std::tolower is undefined for negative char values other than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

Color ColorFromHex(const char* hex, Color fallback) {
    if (!hex) return fallback;
    if (*hex == '#') ++hex;
    const std::size_t length = std::strlen(hex);
    if (length != 6 && length != 8) return fallback;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return fallback;
        // "80" gives 8 * 16 + 0 = 128, or about 0.502. With six digits the loop stops before
        // alpha, which stays 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace tt
