/*
 * Finds and reads resource files for the synchronous loads in the header, and logs what went
 * wrong. File reads and folder listings both go through JoinUnder, so a path it rejects counts as
 * absent and gives no bytes or an empty list.
 */
#include "engine/assets/resources.h"

#include <spdlog/spdlog.h>

#include "engine/storage/files.h"
#include "engine/storage/storage_paths.h"

namespace tt {

namespace {
std::filesystem::path ResourceRoot() {
    return ContentFolder() / std::string(Resources::FOLDER);
}
}  // namespace

std::optional<std::vector<std::uint8_t>> Resources::ReadResource(const std::string& relative) {
    const auto path = JoinUnder(ResourceRoot(), relative);
    std::error_code ec;
    // A missing file is not logged here, because Load may still have another extension to try.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    std::string error;
    auto bytes = ReadFileBytes(*path, &error);
    if (!bytes) spdlog::warn("Resource {} could not be read: {}", relative, error);
    return bytes;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    const auto path = JoinUnder(ResourceRoot(), folder);
    return path ? ListDirectory(*path) : std::vector<std::string>{};
}

void Resources::LogMissing(std::string_view path) {
    spdlog::warn("Resource {} not found", path);
}

void Resources::LogUndecodable(const std::string& relative, const std::string& error) {
    spdlog::warn("Resource {} could not be loaded: {}", relative, error);
}

}  // namespace tt
