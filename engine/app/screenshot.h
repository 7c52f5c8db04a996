#pragma once
// Saves what is on the screen (the backbuffer of the current device) as a PNG file.
#include <filesystem>
#include <string>

namespace tt {

// Creates the folder when needed, and on the first save into a folder removes the temporaries that
// killed runs left there. False, with a log line, when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace tt
