/*
 * Turns the raw bytes of a .json asset into a shared LevelTemplate through ParseLevelTemplate; a
 * failed parse gives a null result and a message that starts with the asset's key.
 */
#pragma once
// Lets the asset loader load level templates by reference (parsed on its worker thread).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_decoders.h"
#include "game/drawing/level_template.h"

template <>
struct tt::AssetDecoder<game::LevelTemplate> {
    static constexpr std::array<std::string_view, 1> extensions{".json"};
    static std::shared_ptr<game::LevelTemplate> Decode(std::vector<std::uint8_t> bytes,
                                                       const std::string& key, std::string* error) {
        std::string why;
        // The view borrows `bytes`, which lives until Decode returns, so it must not be kept
        // longer.
        auto level = game::ParseLevelTemplate(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why);
        if (!level) {
            if (error) *error = key + ": " + why;
            return nullptr;
        }
        return std::make_shared<game::LevelTemplate>(std::move(*level));
    }
};
