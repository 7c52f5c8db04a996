/*
 * Get looks up a weight and pixel size in one cache shared by the whole program; on a miss it
 * starts SDL_ttf if needed, opens the file and stores the result. Clear empties the cache but
 * leaves SDL_ttf running.
 */
#include "engine/ui/font_library.h"

#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <map>
#include <utility>

namespace tt {
namespace {

struct FontCache {
    std::string directory = "/usr/share/fonts/truetype/quicksand";
    std::map<std::pair<FontWeight, int>, TTF_Font*> faces;
    bool ttfStarted = false;
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

const char* FileName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Light:
            return "Quicksand-Light.ttf";
        case FontWeight::Regular:
            return "Quicksand-Regular.ttf";
        case FontWeight::Medium:
            return "Quicksand-Medium.ttf";
        case FontWeight::Bold:
            return "Quicksand-Bold.ttf";
    }
    // Reached only by a value outside the enum, since each named weight returns above.
    return "Quicksand-Regular.ttf";
}

}  // namespace

void FontLibrary::SetFontDirectory(std::string directory) {
    // The cache key does not include the directory, so faces from the old folder would otherwise
    // still be returned. Remembered failures go too and are tried again.
    Clear();
    Cache().directory = std::move(directory);
}

const std::string& FontLibrary::fontDirectory() {
    return Cache().directory;
}

TTF_Font* FontLibrary::Get(FontWeight weight, int pixelSize) {
    FontCache& cache = Cache();
    const auto key = std::make_pair(weight, pixelSize);
    if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second;

    if (!cache.ttfStarted) {
        if (TTF_Init() != 0) {
            spdlog::error("Text: cannot start SDL_ttf: {}", TTF_GetError());
            // Nothing is cached on this path, so the next call tries to start SDL_ttf again.
            return nullptr;
        }
        cache.ttfStarted = true;
    }
    const std::string path = cache.directory + "/" + FileName(weight);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        spdlog::error("Text: cannot open font {}: {}", path, TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, "Latn");
    }
    // A failed face is remembered too, so a missing file logs once, not every frame.
    cache.faces[key] = font;
    return font;
}

// Closes the fonts that Get handed out, so callers must not use a pointer they kept from before.
void FontLibrary::Clear() {
    FontCache& cache = Cache();
    for (auto& [key, font] : cache.faces) {
        if (font) TTF_CloseFont(font);
    }
    cache.faces.clear();
}

}  // namespace tt
