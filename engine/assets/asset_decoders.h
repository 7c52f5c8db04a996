#pragma once
// How file bytes become a loaded object of type T, for the asset loader and the resource folders.
// A type is loadable once it has a specialisation of AssetDecoder<T> with:
//   static std::shared_ptr<T> Decode(std::vector<std::uint8_t> bytes, const std::string& key,
//                                    std::string* error);
//   static constexpr std::array extensions{...};  // file name endings tried by Resources::Load
// Decode runs on a worker thread.
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/storage/image.h"
#include "engine/storage/png_codec.h"

namespace tt {

template <class T>
struct AssetDecoder;

// UTF-8 text, as stored.
template <>
struct AssetDecoder<std::string> {
    static constexpr std::array<std::string_view, 2> extensions{".txt", ".json"};
    static std::shared_ptr<std::string> Decode(std::vector<std::uint8_t> bytes, const std::string&,
                                               std::string*) {
        return std::make_shared<std::string>(bytes.begin(), bytes.end());
    }
};

template <>
struct AssetDecoder<nlohmann::json> {
    static constexpr std::array<std::string_view, 1> extensions{".json"};
    static std::shared_ptr<nlohmann::json> Decode(std::vector<std::uint8_t> bytes, const std::string&,
                                                  std::string* error) {
        auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) {
            if (error) *error = "invalid JSON";
            return nullptr;
        }
        return std::make_shared<nlohmann::json>(std::move(json));
    }
};

template <>
struct AssetDecoder<Image> {
    static constexpr std::array<std::string_view, 1> extensions{".png"};
    static std::shared_ptr<Image> Decode(std::vector<std::uint8_t> bytes, const std::string&,
                                         std::string* error) {
        auto image = DecodePng(bytes, error);
        return image ? std::make_shared<Image>(std::move(*image)) : nullptr;
    }
};

template <>
struct AssetDecoder<AudioClip> {
    static constexpr std::array<std::string_view, 2> extensions{".ogg", ".wav"};
    static std::shared_ptr<AudioClip> Decode(std::vector<std::uint8_t> bytes, const std::string& key,
                                             std::string* error) {
        // The clip is named after its file, without folders or extension.
        const auto slash = key.find_last_of('/');
        std::string name = key.substr(slash == std::string::npos ? 0 : slash + 1);
        name = name.substr(0, name.find_last_of('.'));
        return AudioClip::Decode(bytes, std::move(name), error);
    }
};

}  // namespace tt
