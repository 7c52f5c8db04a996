#pragma once
// Built-in resource folders: synchronous loads from the content folder "Resources".
//
//   auto settings = tt::Resources::Load<nlohmann::json>("AudioMasterInstance");
//   for (auto& avatar : tt::Resources::LoadAll<tt::Image>("Avatar")) ...  // Resources/Avatar/*
//
// Paths have no extension: the decoder's extensions are tried in order ("Milo" → "Milo.png").
// A missing or undecodable resource logs and yields null; LoadAll skips such files.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_decoders.h"

namespace tt {

template <class T>
struct NamedResource {
    std::string name;  // file name without extension: an avatar's name is the player name it shows
    std::shared_ptr<T> asset;
};

class Resources {
public:
    static constexpr std::string_view FOLDER = "Resources";

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        for (const auto extension : AssetDecoder<T>::extensions) {
            const std::string relative = std::string(path) + std::string(extension);
            if (auto bytes = ReadResource(relative)) return Decode<T>(std::move(*bytes), relative);
        }
        LogMissing(path);
        return nullptr;
    }

    // Every loadable file directly in `folder`, sorted by name.
    template <class T>
    static std::vector<NamedResource<T>> LoadAll(std::string_view folder) {
        std::vector<NamedResource<T>> loaded;
        for (const auto& fileName : ListFolder(folder)) {
            const auto stem = StemIfEndsWithAny(fileName, AssetDecoder<T>::extensions);
            if (!stem) continue;
            const std::string relative = std::string(folder) + "/" + fileName;
            if (auto bytes = ReadResource(relative)) {
                if (auto asset = Decode<T>(std::move(*bytes), relative))
                    loaded.push_back({*stem, std::move(asset)});
            }
        }
        return loaded;
    }

private:
    template <class T>
    static std::shared_ptr<T> Decode(std::vector<std::uint8_t> bytes, const std::string& relative) {
        std::string error;
        auto asset = AssetDecoder<T>::Decode(std::move(bytes), relative, &error);
        if (!asset) LogUndecodable(relative, error);
        return asset;
    }
    template <std::size_t N>
    static std::optional<std::string> StemIfEndsWithAny(const std::string& fileName,
                                                        const std::array<std::string_view, N>& extensions) {
        for (const auto extension : extensions) {
            if (fileName.size() > extension.size() && fileName.ends_with(extension)) {
                return fileName.substr(0, fileName.size() - extension.size());
            }
        }
        return std::nullopt;
    }

    // Null when the file does not exist (or `relative` leaves the resource folder).
    static std::optional<std::vector<std::uint8_t>> ReadResource(const std::string& relative);
    static std::vector<std::string> ListFolder(std::string_view folder);
    static void LogMissing(std::string_view path);
    static void LogUndecodable(const std::string& relative, const std::string& error);
};

}  // namespace tt
