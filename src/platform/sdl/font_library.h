#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace qs {

// Fonts by family and weight, found through fontconfig and opened once per
// pixel size. Owns SDL_ttf's initialisation for as long as it lives, and a
// fontconfig configuration of its own (loaded at the first look-up), so that
// nothing of either outlives it.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at that pixel size, or nullptr (reported once) if none opens.
    // Valid while the library lives.
    TTF_Font* font(const std::string& family, bool bold, int pixelSize);
    // The font file fontconfig picks for the family, "" if none.
    std::string fileFor(const std::string& family, bool bold);

private:
    std::string findFile(const std::string& family, bool bold);

    FcConfig* config = nullptr;

    std::map<std::pair<std::string, bool>, std::string> files;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // (file, pixel size)
    std::map<std::string, bool> reported;
};

}  // namespace qs
