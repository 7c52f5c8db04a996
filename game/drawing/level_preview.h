#pragma once
// `tracetint --headless --preview-level N` / `--preview-gallery ID`: builds one drawing level or
// gallery picture from its template, draws every outline, fills every area with its accurate
// colour and writes the picture as a PNG ("level-NNNN.png" / "gallery-ID.png").
#include <string>

namespace CLI {
class App;
}

namespace game {

struct LevelPreviewRequest {
    int level = 0;  // 1-based, wrapping like the game; 0 when a gallery id is given
    std::string galleryId;
    std::string screenshotDir = ".";

    bool Requested() const { return level > 0 || !galleryId.empty(); }
};

// Registers --preview-level and --preview-gallery (the folder comes from --screenshot-dir).
void AddLevelPreviewOptions(CLI::App& cli, LevelPreviewRequest& request);

// Reads the catalogue from the content root (tt::ContentFolder). Returns 0 on success, 1 with
// a message on stderr when the content or the offscreen context is missing.
int RunLevelPreview(const LevelPreviewRequest& request);

// The file name the preview writes.
std::string LevelPreviewFileName(const LevelPreviewRequest& request);

}  // namespace game
