/*
 * Appends one JSON record per line under a mutex and rotates the file by size; failures are logged
 * as warnings, not thrown.
 */
#include "engine/services/json_lines_log.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/storage/storage_paths.h"

namespace tt {

JsonLinesLog::JsonLinesLog(std::string fileName, std::uintmax_t maxBytes)
    : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesLog::path() const {
    return DataDir() / fileName_;
}

void JsonLinesLog::SetMaxBytes(std::uintmax_t maxBytes) {
    std::lock_guard lock(mutex_);
    maxBytes_ = maxBytes;
}

void JsonLinesLog::Append(const nlohmann::json& record) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    const std::filesystem::path file = path();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // With a limit of 100, an 80-byte file and a 30-byte line rotate first. A missing file sets
    // the error and skips this; an empty one takes even an oversized line.
    if (!error && size > 0 && size + line.size() > maxBytes_) {
        std::filesystem::path rotated = file;
        rotated += ".1";
        std::filesystem::rename(file, rotated, error);
        if (error) spdlog::warn("Could not rotate {}: {}", file.string(), error.message());
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) spdlog::warn("Could not append to {}", file.string());
}

}  // namespace tt
