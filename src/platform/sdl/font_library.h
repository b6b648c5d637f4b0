#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "platform/sdl/font_files.h"

namespace qs {

// Fonts by family and weight, found where the platform keeps them
// (FontFiles) and opened once per pixel size. Owns SDL_ttf's initialisation
// for as long as it lives, and its font files' look-up, so that nothing of
// either outlives it.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at that pixel size, or nullptr (reported once) if none opens.
    // Valid while the library lives.
    TTF_Font* font(const std::string& family, bool bold, int pixelSize);
    // The font file the platform has for the family, "" if none.
    std::string fileFor(const std::string& family, bool bold);

private:
    FontFiles fontFiles;
    std::map<std::pair<std::string, bool>, std::string> files;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // (file, pixel size)
    std::map<std::string, bool> reported;
};

}  // namespace qs
