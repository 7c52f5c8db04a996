// tracetint-preview --level N | --gallery ID [--out DIR] [--content-dir DIR]
//
// Draws drawing level N (1-based, wrapping like the game) or the gallery picture ID finished, and
// writes DIR/level-NNNN.png or DIR/gallery-ID.png. The content is found as the game finds it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>

#include "engine/storage/storage_paths.h"
#include "tools/preview/level_preview.h"

int main(int argc, char** argv) {
    CLI::App cli{"Draws a drawing level or gallery picture, finished, into a PNG."};
    preview::PreviewRequest request;
    std::string contentDir;
    auto* level = cli.add_option("--level", request.level, "Drawing level N (1-based)")
                      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    auto* gallery = cli.add_option("--gallery", request.galleryId, "Gallery picture ID")->excludes(level);
    cli.add_option("--out", request.outDir, "Folder for the picture (default: the current folder)");
    cli.add_option("--content-dir", contentDir, "Read-only content folder (default: found beside the tool)");
    CLI11_PARSE(cli, argc, argv);
    if (level->count() == 0 && gallery->count() == 0) {
        std::fprintf(stderr, "tracetint-preview: give --level N or --gallery ID\n");
        return 2;
    }
    if (!contentDir.empty()) tt::SetContentRoot(contentDir);
    return preview::RunLevelPreview(request);
}
