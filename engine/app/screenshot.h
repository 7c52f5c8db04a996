#pragma once
// Saves what is on the screen (the backbuffer of the current device) as a PNG file.
#include <filesystem>
#include <string>

namespace tt {

// Creates the folder when needed. False, with a log line, when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace tt
