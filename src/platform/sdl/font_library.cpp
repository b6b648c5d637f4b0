/*
 * Resolves a family and weight to a file, then opens that file once per size. Both steps are
 * cached, failures included, so a font that did not open is not tried again. The fonts handed out
 * belong to the library and close with it.
 */
#include "platform/sdl/font_library.h"

#include <stdexcept>

#include "runtime/log.h"

namespace qs {

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts close before TTF_Quit(), since closing one needs SDL_ttf still running.
    for (auto& entry : fonts) {
        if (entry.second) {
            TTF_CloseFont(entry.second);
        }
    }
    TTF_Quit();
}

TTF_Font* FontLibrary::font(const std::string& family, bool bold, int pixelSize) {
    const std::string file = fileFor(family, bold);
    // Keyed by file, so families that resolve to the same file share one font; sizes below 1 count
    // as 1.
    const auto key = std::make_pair(file, pixelSize < 1 ? 1 : pixelSize);
    auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), key.second);
    if (!opened && !reported[family]) {
        reported[family] = true;
        Log::write("Cannot open font \"" + family + "\"" + (file.empty() ? "" : " (" + file + ")") + ": " +
                   (file.empty() ? "not installed" : TTF_GetError()));
    }
    fonts.emplace(key, opened);
    return opened;
}

std::string FontLibrary::fileFor(const std::string& family, bool bold) {
    const auto key = std::make_pair(family, bold);
    auto found = files.find(key);
    if (found == files.end()) {
        found = files.emplace(key, fontFiles.find(family, bold)).first;
    }
    return found->second;
}

}  // namespace qs
