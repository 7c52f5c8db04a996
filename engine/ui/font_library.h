#pragma once
// Opens the game's font faces (Quicksand from Debian by default) once per
// (weight, pixel size) and keeps them open for the rest of the run.
#include <string>

struct _TTF_Font;

namespace tt {

enum class FontWeight { Light, Regular, Medium, Bold };

class FontLibrary {
public:
    // Folder holding Quicksand-{Light,Regular,Medium,Bold}.ttf.
    static void SetFontDirectory(std::string directory);
    static const std::string& fontDirectory();

    // nullptr (and one log line) when the face cannot be opened.
    static _TTF_Font* Get(FontWeight weight, int pixelSize);

    // Closes every face (tests, shutdown).
    static void Clear();
};

}  // namespace tt
