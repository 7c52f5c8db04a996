// tracetint-rasterize: renders an SVG file to an RGBA PNG with straight (un-premultiplied) alpha.
//
// Usage:
//   tracetint-rasterize IN.svg -o OUT.png [--width W] [--height H] [--element ID]
//
//   --width/--height  output size in pixels. With neither, the document's own size (width/height
//                     attributes, else its viewBox) is used; with one, the other keeps the aspect;
//                     with both, the document is fitted into W x H as its preserveAspectRatio says.
//   --element ID      render only the element with this id, in the place it has in the whole
//                     document (the output still covers the full document viewport).
//
// Exit status: 0 on success; 1 when the SVG cannot be read or rendered or the PNG cannot be
// written; 2 on a bad command line. Errors are one line on stderr.
#include "tools/content/png_writer.h"
#include "tools/content/svg_rasterizer.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Render an SVG to an RGBA PNG with straight alpha", "tracetint-rasterize"};
    std::string input, output;
    tools::RasterizeOptions options;
    cli.add_option("input", input, "SVG file to render")->required();
    cli.add_option("-o,--output", output, "PNG file to write")->required();
    cli.add_option("--width", options.width, "Output width in pixels")->check(CLI::Range(1, tools::MAX_RASTER_SIDE));
    cli.add_option("--height", options.height, "Output height in pixels")->check(CLI::Range(1, tools::MAX_RASTER_SIDE));
    cli.add_option("--element", options.elementId, "Render only the element with this id");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;  // --help is not an error
    }

    const tools::RasterizeResult result = tools::RasterizeSvgFile(input, options);
    if (!result.image) {
        std::fprintf(stderr, "tracetint-rasterize: %s\n", result.error.c_str());
        return 1;
    }
    if (const std::string error = tools::WritePngAtomically(*result.image, output); !error.empty()) {
        std::fprintf(stderr, "tracetint-rasterize: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
