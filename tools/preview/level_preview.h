#pragma once
// Builds one drawing level or gallery picture from its template, draws every outline, fills every
// area with its accurate colour and writes the picture as a PNG ("level-NNNN.png" / "gallery-ID.png"),
// so that authors can look at a level without playing it.
#include <filesystem>
#include <string>

namespace preview {

struct PreviewRequest {
    int level = 0;  // 1-based, wrapping like the game; 0 when a gallery id is given
    std::string galleryId;
    std::filesystem::path outDir = ".";
};

// Reads the catalogue from the content root (tt::ContentFolder) and prints the written file's path.
// Returns 0 on success, 1 with a message on stderr when the content or the offscreen context is missing.
int RunLevelPreview(const PreviewRequest& request);

// The file name the preview writes.
std::string PreviewFileName(const PreviewRequest& request);

}  // namespace preview
