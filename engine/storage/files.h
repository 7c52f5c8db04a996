// Whole-file reads, directory listing and atomic writes. Failures return nothing / false and,
// when `error` is given, a message naming the file and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Whole-file reads never throw. Only regular files are read: a folder, FIFO or device is an error,
// and so is a file longer than `maxBytes`.
inline constexpr std::size_t NO_READ_LIMIT = std::numeric_limits<std::size_t>::max() - 1;
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::string* error = nullptr,
                                                       std::size_t maxBytes = NO_READ_LIMIT);
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error = nullptr,
                                        std::size_t maxBytes = NO_READ_LIMIT);

// Names of the entries of `dir` (files and folders), sorted. A missing folder lists as empty.
std::vector<std::string> ListDirectory(const std::filesystem::path& dir, std::string* error = nullptr);

// Writes a temporary file beside `file`, syncs it, renames it over `file` and syncs the folder, so
// that after a crash the file holds either its old or its new contents. Creates missing folders.
bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);
bool WriteTextFileAtomic(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

// Removes the temporary files that atomic writes of processes no longer running left in `folder`
// (killed mid-write); those of live processes are left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tt
