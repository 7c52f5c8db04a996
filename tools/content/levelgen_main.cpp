// tracetint-levelgen: builds a drawing level template and its pictures from an authored picture.
//
// Usage:
//   tracetint-levelgen PICTURE.json --template OUT.json --icon OUT.svg --icon-path drawing/icons/NAME.png
//                      --sprite-dir DIR [--lines OUT.svg --lines-path drawing/gallery/NAME_lines.png]
//                      [--check-points-svg OUT.svg]
//
// PICTURE.json is the picture as authored (format in content/README.md, "Authoring pictures").
// The tool places every area's check points and start point, writes the template in the
// game's format, the finished picture as SVG for the icon (decoration sprites are inlined from
// DIR/<sprite>.svg) and, for gallery pictures, the line art SVG shown as the lines sprite.
// --check-points-svg writes a large copy of the finished picture with every check point marked,
// for authors checking that the points cover their areas.
// Exit status 0 on success, 1 on a broken picture (one line on stderr naming the shape), 2 on a
// bad command line.
#include "tools/content/check_points.h"
#include "tools/content/compact_json.h"
#include "tools/content/level_template.h"
#include "tools/content/picture_svg.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Gallery pictures are larger and zoomed into area by area, so their points sit a little wider apart.
constexpr float CHECK_POINT_SPACING = 10.0f;
constexpr float GALLERY_CHECK_POINT_SPACING = 12.0f;
constexpr int ICON_PIXELS = 256;
// Gallery areas are coloured zoomed in: sharp enough at about 30 screen pixels per world unit.
constexpr float LINE_ART_PIXELS_PER_UNIT = 8.0f;

void WriteText(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write '" + path + "'");
    }
    std::filesystem::rename(temporary, target);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Build a drawing level template from an authored picture", "tracetint-levelgen"};
    std::string source, templatePath, iconSvg, iconPath, spriteDir, linesSvg, linesPath, checkPointsSvg;
    cli.add_option("picture", source, "Authored picture (JSON)")->required()->check(CLI::ExistingFile);
    cli.add_option("--template", templatePath, "Level template to write")->required();
    cli.add_option("--icon", iconSvg, "Finished picture SVG to write")->required();
    cli.add_option("--icon-path", iconPath, "Content path of the icon PNG, written into the template")->required();
    cli.add_option("--sprite-dir", spriteDir, "Folder of the decoration sprite SVG sources")->required();
    auto* lines = cli.add_option("--lines", linesSvg, "Line art SVG to write (gallery pictures)");
    cli.add_option("--lines-path", linesPath, "Content path of the line art PNG")->needs(lines);
    lines->needs("--lines-path");
    cli.add_option("--check-points-svg", checkPointsSvg, "Also write the finished picture with its check points marked");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }

    try {
        std::ifstream in(source);
        const tools::Picture picture = tools::ParsePicture(nlohmann::json::parse(in));
        const bool gallery = !picture.idGallery.empty();
        if (gallery != !linesSvg.empty())
            throw std::runtime_error(gallery ? "a gallery picture needs --lines" : "--lines is only for gallery pictures");

        std::optional<tools::LineArtSprite> lineArt;
        if (gallery) {
            const tools::Bounds bounds = tools::PictureBounds(picture, false);
            WriteText(linesSvg, tools::LineArtSvg(picture, bounds, LINE_ART_PIXELS_PER_UNIT));
            lineArt = tools::LineArtSprite{linesPath, bounds.Centre(), bounds.Size()};
        }
        const std::vector<tools::AreaCheckPoints> checkPoints = tools::PlaceCheckPoints(picture, gallery ? GALLERY_CHECK_POINT_SPACING : CHECK_POINT_SPACING);
        const std::string key = std::filesystem::path(source).stem().string();
        const auto level = tools::BuildLevelTemplate({picture, checkPoints, key, iconPath, lineArt});
        WriteText(iconSvg, tools::FinishedPictureSvg(picture, spriteDir, ICON_PIXELS));
        if (!checkPointsSvg.empty())
            WriteText(checkPointsSvg, tools::FinishedPictureSvg(picture, spriteDir, ICON_PIXELS * 3, &checkPoints));
        WriteText(templatePath, tools::CompactJson(level) + "\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tracetint-levelgen: %s: %s\n", source.c_str(), e.what());
        return 1;
    }
    return 0;
}
