// tracetint-bake LINEART.png [--finished FINISHED.png] -o LEVEL.json
//
// Writes the region list of a coloring picture from its line art (black lines drawn with alpha on
// a transparent background) and prints how many regions it found. With --finished, the finished
// picture is checked to match the line art's size and its colour groups are counted.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/color_groups.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/rgba_picture.h"
#include "game/coloring/sprite_data.h"
#include "tools/bake/png_alpha.h"

namespace {

// Carries a ready message to main. It does not derive from std::exception, so main needs a
// separate handler for it.
struct BakeError {
    std::string message;
};

// Loads one PNG or throws BakeError saying what failed. The alpha check works on the encoded
// bytes, because the decoded pixels are RGBA whether or not the file had transparency.
game::RgbaPicture ReadPicture(const std::string& file, bool needsAlpha) {
    std::string error;
    const auto bytes = tt::ReadFileBytes(file, &error);
    if (!bytes) throw BakeError{error};
    // An empty result means the bytes are no PNG; false means a PNG without transparency, which is
    // refused just for line art.
    const std::optional<bool> hasAlpha = bake::PngHasAlpha(*bytes);
    if (!hasAlpha) throw BakeError{file + ": not a PNG file"};
    if (needsAlpha && !*hasAlpha) throw BakeError{file + ": the line art has no alpha channel"};
    auto image = tt::DecodePng(*bytes, &error);
    if (!image) throw BakeError{file + ": " + error};
    if (image->width < 3 || image->height < 3) {
        throw BakeError{file + ": " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                        " is too small for a picture (at least 3 x 3)"};
    }
    // The image is moved away here, so its size has to be checked before this point.
    return game::PictureFromImage(std::move(*image));
}

// Checks both pictures and the region count before writing, so an input refused here leaves the
// output file untouched.
int Bake(const std::string& lineArtFile, const std::string& finishedFile, const std::string& outputFile) {
    const game::RgbaPicture lineArt = ReadPicture(lineArtFile, /*needsAlpha=*/true);
    std::optional<game::RgbaPicture> finished;
    if (!finishedFile.empty()) {
        finished = ReadPicture(finishedFile, /*needsAlpha=*/false);
        // The regions found in the line art are used to look up colours in the finished picture,
        // so both must share one pixel grid.
        if (finished->width != lineArt.width || finished->height != lineArt.height) {
            throw BakeError{finishedFile + ": its size differs from the line art's"};
        }
    }

    game::SpriteDataJson list{game::BakeImageData(lineArt)};
    if (list.data.size() > game::MAX_REGION_COUNT) {
        throw BakeError{lineArtFile + ": " + std::to_string(list.data.size()) + " regions, more than the " +
                        std::to_string(game::MAX_REGION_COUNT) + " a picture can hold"};
    }
    std::string error;
    if (!tt::WriteTextFileAtomic(outputFile, game::WriteSpriteDataJson(list), &error)) throw BakeError{error};

    std::printf("%s: %zu region%s", lineArtFile.c_str(), list.data.size(), list.data.size() == 1 ? "" : "s");
    // The finished picture affects this printed count but not the JSON, as in "cat.png: 12
    // regions, 5 colour groups -> cat.json".
    if (finished) std::printf(", %zu colour groups", game::GroupRegionColors(*finished, list.data).size());
    std::printf(" -> %s\n", outputFile.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the region list of a coloring picture from its line art."};
    std::string lineArtFile, finishedFile, outputFile;
    app.add_option("LINEART", lineArtFile, "line art PNG: black lines on a transparent background")->required();
    app.add_option("--finished", finishedFile, "finished picture PNG of the same size");
    app.add_option("-o,--output", outputFile, "region list JSON to write")->required();
    // On --help or a bad command line this macro returns from main, so Bake does not run. If
    // --finished is left out its string stays empty, which Bake takes as no finished picture.
    CLI11_PARSE(app, argc, argv);
    try {
        return Bake(lineArtFile, finishedFile, outputFile);
    } catch (const BakeError& failure) {
        std::fprintf(stderr, "tracetint-bake: error: %s\n", failure.message.c_str());
        return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tracetint-bake: error: %s\n", failure.what());
        return 1;
    }
}
