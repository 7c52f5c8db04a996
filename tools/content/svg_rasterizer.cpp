/*
 * Renders an SVG file to straight-alpha RGBA pixels with librsvg and Cairo. RasterizeSvgFile loads
 * the document, settles the output size, draws into a Cairo surface and passes the pixels to
 * UnpremultiplyArgb32. Each failure returns early with no image and a message, while the smart
 * pointers release the library objects.
 */
#include "tools/content/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace tools {
namespace {

// These deleters let unique_ptr own C library objects, so each early return releases what has been
// created so far.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Takes ownership of `error` and frees it, so the caller must not use it afterwards. The message
// is copied first because it belongs to the error. A null error gives the fallback.
std::string TakeError(GError* error, const std::string& fallback) {
    if (!error) return fallback;
    std::string message = error->message ? error->message : fallback;
    g_error_free(error);
    return message;
}

// The document's natural size in pixels: its width/height attributes, else its viewBox.
bool DocumentSize(RsvgHandle* handle, double& width, double& height) {
    // Fails for sizes that have no fixed pixel value, such as percentages; the viewBox is tried
    // next, one unit counting as one pixel.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
        return true;
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength lengthW{}, lengthH{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthW, &hasHeight, &lengthH, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        width = viewBox.width;
        height = viewBox.height;
        return true;
    }
    return false;
}

}  // namespace

// `stride` is in bytes and may exceed width * 4, while the output is packed without gaps and must
// hold width * height * 4 bytes. Cairo stores each pixel as a native-endian 32-bit word with alpha
// on top, so shifting the word works on either byte order.
void UnpremultiplyArgb32(const std::uint8_t* argb, int width, int height, int stride, std::uint8_t* rgbaOut) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = rgbaOut + static_cast<std::ptrdiff_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t a = pixel >> 24;
            std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Adding a / 2 rounds to nearest. For r = 64 and a = 128, (16320 + 64) / 128 gives
                // 128. The cap keeps a channel larger than its alpha from overflowing a byte.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            out[x * 4 + 0] = static_cast<std::uint8_t>(r);
            out[x * 4 + 1] = static_cast<std::uint8_t>(g);
            out[x * 4 + 2] = static_cast<std::uint8_t>(b);
            out[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

RasterizeResult RasterizeSvgFile(const std::string& path, const RasterizeOptions& options) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) return {std::nullopt, "cannot read SVG '" + path + "': " + TakeError(error, "unknown error")};

    double docWidth = 0, docHeight = 0;
    const bool hasSize = DocumentSize(handle.get(), docWidth, docHeight);
    // One requested side is not enough here, because the other is derived from the document's
    // aspect ratio.
    if (!hasSize && !(options.width && options.height))
        return {std::nullopt, "'" + path + "' has no width/height or viewBox; pass --width and --height"};

    int width = 0, height = 0;
    if (options.width && options.height) {
        width = *options.width;
        height = *options.height;
    } else if (options.width) {
        width = *options.width;
        // A 200 x 100 document at width 50 gets height 25. A very flat one can round to 0, which
        // the range check below rejects.
        height = static_cast<int>(std::lround(width * docHeight / docWidth));
    } else if (options.height) {
        height = *options.height;
        width = static_cast<int>(std::lround(height * docWidth / docHeight));
    } else {
        // Rounds up so a fractional edge keeps its pixels: 100.2 becomes 101.
        width = static_cast<int>(std::ceil(docWidth));
        height = static_cast<int>(std::ceil(docHeight));
    }
    // Applies to derived sides as well, which no limit on the requested side could cover.
    if (width < 1 || height < 1 || width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE)
        return {std::nullopt, "output size " + std::to_string(width) + "x" + std::to_string(height) +
                                  " is outside 1.." + std::to_string(MAX_RASTER_SIDE)};

    std::string elementRef;
    if (options.elementId) {
        // librsvg expects element ids with a leading '#'.
        elementRef = "#" + *options.elementId;
        if (!rsvg_handle_has_sub(handle.get(), elementRef.c_str()))
            return {std::nullopt, "'" + path + "' has no element with id '" + *options.elementId + "'"};
    }

    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the surface's status, not a null pointer. A new image surface
    // starts fully transparent, so no clearing is needed.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {std::nullopt, "cannot allocate a " + std::to_string(width) + "x" + std::to_string(height) + " image"};
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));

    // The viewport is the whole output in both cases, so a single element keeps its place in the
    // document.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const gboolean rendered = options.elementId
                                  ? rsvg_handle_render_layer(handle.get(), cr.get(), elementRef.c_str(), &viewport, &error)
                                  : rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
    if (!rendered) return {std::nullopt, "cannot render '" + path + "': " + TakeError(error, "unknown error")};
    // Cairo requires a flush before the pixel memory is read directly, since drawing may still be
    // pending.
    cairo_surface_flush(surface.get());

    // Widening the first factor makes the whole product size_t, so it cannot overflow int.
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    UnpremultiplyArgb32(cairo_image_surface_get_data(surface.get()), width, height,
                        cairo_image_surface_get_stride(surface.get()), image.rgba.data());
    return {std::move(image), {}};
}

}  // namespace tools
